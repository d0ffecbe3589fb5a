#pragma once

#include <QLineEdit>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "forms/control.h"
#include "forms/window.h"
#include "view/caption_layout.h"
#include "view/label_picture.h"
#include "view/look.h"
#include "view/pictures.h"

namespace view {

// A container: the window's client area, a picture box or a frame. Paints its background,
// picture and border, then its windowless children bottom first; windowed children are
// child widgets stacked above. A windowless child that changed is told with childChanged,
// which repaints only where it stood and where it stands now.
class ContainerWidget : public QWidget {
 public:
  // control is null for the window's client area.
  ContainerWidget(const forms::Window& window, const forms::Control* control, Pictures& pictures,
                  QWidget* parent);
  void addWindowless(const forms::Control* control);
  void childChanged(const forms::Control& control);
  // One that holds no widgets hides by shrinking to nothing: showing a widget makes Qt ask the
  // X server where the pointer is, a round trip each time, and a sprite may hop between
  // picture boxes ten times a second.
  void place(const QRect& area, bool shown);
  bool shown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Windowless {
    const forms::Control* control;
    QRect area;                              // where it was painted last, in this widget's pixels
    std::unique_ptr<CaptionLayout> caption;  // a label's, kept between repaints
    std::unique_ptr<LabelPicture> picture;   // an opaque label's once it has moved
  };
  void paintBackground(QPainter& p);
  void paintChild(QPainter& p, Windowless& child, QPoint origin);
  void paintLabel(QPainter& p, Windowless& child, const QRect& box, const CaptionPlace& place,
                  const QRect& uncovered);
  QRect areaOf(const forms::Control& c);
  QPoint childOrigin() const;
  const forms::Window& window_;
  const forms::Control* control_;
  Pictures& pictures_;
  std::vector<Windowless> windowless_;
  std::map<const forms::Control*, std::size_t> windowlessIndex_;
  bool shown_ = true;
};

// A command button whose caption wraps at word boundaries over the whole button.
class ButtonWidget : public QWidget {
 public:
  ButtonWidget(const forms::Control& control, QWidget* parent);
  void setDown(bool down);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const forms::Control& control_;
  bool down_ = false;
};

// A text box; a disabled one still shows its text in its own colours. It takes no mouse
// event of its own: the window routes clicks by the stacking order and hands it those that
// land on it. Its maximum length counts characters, not UTF-16 units.
class TextBoxWidget : public QLineEdit {
 public:
  TextBoxWidget(const forms::Control& control, QWidget* parent);
  const forms::Control& control() const { return control_; }

 private:
  const forms::Control& control_;
};

}  // namespace view
