#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/parts_memo.h"

namespace forms {

enum class Kind { PictureBox, Image, Label, CommandButton, Frame, TextBox, Shape, Line };

// Windowed kinds stack above windowless ones within one container.
bool isWindowed(Kind kind);
const char* kindName(Kind kind);

// A colour as stored: &H00BBGGRR, or a system colour (&H800000nn).
using Color = std::optional<std::uint32_t>;

struct Font {
  std::string name = "MS Sans Serif";
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

struct Cursor {
  std::string picture;  // empty: the system arrow
  int hotX = 0;
  int hotY = 0;
};

enum class Alignment { Left, Center, Right };
enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

// What a control looks like; fixed by the stored layout, read by the view.
struct Appearance {
  std::string picture;
  Font font;
  Color foreColor;
  Color backColor;
  bool opaque = true;  // BackStyle; labels and shapes may be transparent
  bool border = false;
  Alignment alignment = Alignment::Left;
  Cursor cursor;
  ShapeKind shape = ShapeKind::Rectangle;
  Color fillColor;  // a shape is filled only when it has one
  Color borderColor;
  int borderWidth = 1;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line's ends
};

class Control;

// The window that a control belongs to, told of each change of the control as it happens: the
// view then redraws only the controls that changed, and the window checks its key receivers
// again only once something was shown or hidden. The window derives from it; the calls are
// inline, not virtual, because a moving sprite changes controls at every step, and a virtual
// call per change cost the model several percent of its speed in play.
class ControlOwner {
 public:
  // A property that the view shows changed; first: the control had no change that the view
  // had not taken yet.
  void controlChanged(Control& control, bool first) {
    if (first) changedControls_.push_back(&control);
    changed_ = true;
  }
  // A control was shown or hidden.
  void controlShownOrHidden() { ++visibilityChanges_; }

 protected:
  ControlOwner() = default;
  ~ControlOwner() = default;

  bool changed_ = true;                    // a new window counts as changed
  std::vector<Control*> changedControls_;  // in the order of their first change since taken
  unsigned long visibilityChanges_ = 0;    // controls shown or hidden so far
};

// One control of the window. Handlers write its properties through the setters, which
// mark the control changed only when a value really changes, so the view redraws little.
// A control without an owner tells no one.
class Control {
 public:
  Control(Kind kind, std::string name, std::optional<int> index, Control* container,
          ControlOwner* owner = nullptr)
      : kind_(kind), name_(std::move(name)), index_(index), container_(container), owner_(owner) {}

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  std::optional<int> index() const { return index_; }
  std::string displayName() const;
  Control* container() const { return container_; }
  const std::vector<Control*>& children() const { return children_; }
  bool isContainer() const { return kind_ == Kind::PictureBox || kind_ == Kind::Frame; }

  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& caption() const { return caption_; }
  const std::string& text() const { return text_; }
  int maxLength() const { return maxLength_; }
  bool isDefault() const { return isDefault_; }

  void setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    noteChange();
    if (owner_) owner_->controlShownOrHidden();
  }
  void setEnabled(bool enabled) { assign(enabled_, enabled); }
  void setLeft(int left) { assign(left_, left); }
  void setTop(int top) { assign(top_, top); }
  // A caption or text joined from parts (texts, numbers, Values), checked part by part, so
  // that writing the one already shown builds nothing.
  template <typename... Parts>
  void setCaption(Parts&&... parts) {
    if (captionMemo_.assign(caption_, parts...)) noteChange();
  }
  template <typename... Parts>
  void setText(Parts&&... parts) {
    if (textMemo_.assign(text_, parts...)) noteChange();
  }

  // Whether the control and every container around it are visible, or enabled.
  bool shows() const;
  bool enabledWithContainers() const;
  // Offset of the children's origin inside this container (a bordered picture box's frame).
  int innerOffset() const;

  const Appearance& appearance() const { return appearance_; }

  std::function<void()> onClick;
  std::function<void(int)> onKeyDown;
  std::function<void(int)> onKeyUp;

  // Whether a property that the view shows has changed since the view last took the change.
  bool changed() const { return changed_; }
  bool takeChange() { return std::exchange(changed_, false); }

 private:
  friend class Window;
  friend class LayoutBuilder;
  void noteChange() {
    const bool first = !std::exchange(changed_, true);
    if (owner_) owner_->controlChanged(*this, first);
  }
  template <typename T>
  void assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    noteChange();
  }

  Kind kind_;
  std::string name_;
  std::optional<int> index_;
  Control* container_;
  std::vector<Control*> children_;
  ControlOwner* owner_;
  bool changed_ = false;

  bool visible_ = true;
  bool enabled_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::string caption_;
  std::string text_;
  PartsMemo captionMemo_;
  PartsMemo textMemo_;
  int maxLength_ = 0;
  bool isDefault_ = false;
  Appearance appearance_;
};

}  // namespace forms
