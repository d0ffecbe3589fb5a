/*
 * Paints a form's controls from the model, which the widgets hold by reference, so the model must
 * outlive them. A container draws its background and its windowless children itself, while
 * buttons, text boxes and nested containers are widgets of their own. childChanged marks the old
 * and the new place of a child for repainting, and the next paintEvent redraws the children that
 * meet the marked region. Both go by the area cached for the child, so a change in what paintChild
 * draws may need a change in areaOf.
 */
#include "view/widgets.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QValidator>

#include "view/look.h"
#include "view/twips.h"

namespace view {

namespace {
// Position and size are rounded separately, so a control keeps its pixel size wherever it stands.
// With left and width both 22 twips each becomes 1 pixel and the right edge falls at 2, though 44
// twips alone would round to 3.
QRect pixelRect(const forms::Control& c, QPoint origin) {
  return QRect(origin.x() + toPixels(c.left()), origin.y() + toPixels(c.top()), toPixels(c.width()),
               toPixels(c.height()));
}

// Cuts what was just typed or pasted past the limit, as a maximum length does, but counting
// characters the way the model does.
class CharacterLimit : public QValidator {
 public:
  CharacterLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
  // Characters are removed backwards from the cursor, so the new text is cut and not the old text
  // behind it. With limit 3, "abXc" and the cursor at 3, the X goes and the cursor moves to 2.
  // With the cursor at 0 the end of the text is cut.
  State validate(QString& text, int& cursor) const override {
    while (text.toUcs4().size() > limit_) {
      const int at = cursor > 0 ? cursor : static_cast<int>(text.size());
      // A character outside the basic plane takes two UTF-16 units; both go together, or half a
      // pair would stay behind.
      const int width = at >= 2 && text[at - 1].isLowSurrogate() ? 2 : 1;
      text.remove(at - width, width);
      if (cursor > 0) cursor -= width;
    }
    return Acceptable;
  }

 private:
  int limit_;
};

// Lines one pixel wide are filled, not drawn: the raster engine's lines cost several times
// as much, and a picture box's border is painted with every sprite that moves in it.
void paintSunkenBorder(QPainter& p, QRect r) {
  const auto edges = [&p](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
    p.fillRect(box.left(), box.top(), box.width(), 1, topLeft);
    p.fillRect(box.left(), box.top(), 1, box.height(), topLeft);
    // Painted after the top and left edges, so the bottom left and top right corners take the
    // bottomRight colour.
    p.fillRect(box.left(), box.bottom(), box.width(), 1, bottomRight);
    p.fillRect(box.right(), box.top(), 1, box.height(), bottomRight);
  };
  edges(r, buttonShadow(), Qt::white);
  edges(r.adjusted(1, 1, -1, -1), QColor(105, 105, 105), QColor(227, 227, 227));
}

void paintShape(QPainter& p, const forms::Control& c, QRect r) {
  const forms::Appearance& a = c.appearance();
  QPen pen(toQColor(a.borderColor, Qt::black), std::max(1, a.borderWidth));
  // The pen is at least 1 wide because Qt draws a pen of width 0 as a hairline; a border width of
  // 0 means no outline and is handled here.
  p.setPen(a.borderWidth > 0 ? pen : Qt::NoPen);
  if (a.fillColor)
    p.setBrush(toQColor(a.fillColor, Qt::black));
  else if (a.opaque)
    p.setBrush(toQColor(a.backColor, Qt::white));
  else
    p.setBrush(Qt::NoBrush);
  // With a one-pixel pen Qt outlines a rectangle one pixel beyond its width and height, so a shape
  // 10 pixels wide needs a box of 9.
  QRect box = r.adjusted(0, 0, -1, -1);
  using forms::ShapeKind;
  if (a.shape == ShapeKind::Square || a.shape == ShapeKind::Circle ||
      a.shape == ShapeKind::RoundedSquare) {
    // The equal-sided shapes take the shorter side and are centred in the control's box.
    const int side = std::min(box.width(), box.height());
    box = QRect(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  }
  switch (a.shape) {
    case ShapeKind::Oval:
    case ShapeKind::Circle:
      p.drawEllipse(box);
      break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare:
      // Relative radii are percentages of half the side, so a box 100 pixels wide gets corners
      // with a horizontal radius of 10.
      p.drawRoundedRect(box, 20, 20, Qt::RelativeSize);
      break;
    default:
      p.drawRect(box);
  }
}

// A picture box stored without a back colour shows only its picture: a figure standing over
// whatever lies under it, clear where the picture is clear.
bool clearAroundPicture(const forms::Control* c) {
  return c && c->kind() == forms::Kind::PictureBox && !c->appearance().backColor &&
         !c->appearance().picture.empty();
}
}  // namespace

ContainerWidget::ContainerWidget(const forms::Window& window, const forms::Control* control,
                                 Pictures& pictures, QWidget* parent)
    : QWidget(parent), window_(window), control_(control), pictures_(pictures) {
  // The attribute promises Qt that paintEvent fills the whole widget, so nothing beneath is
  // painted first. It must go by the same test as the fill in paintBackground, or stale pixels
  // would show.
  if (!clearAroundPicture(control_)) setAttribute(Qt::WA_OpaquePaintEvent);
  if (control_) setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The order of calls is the stacking order, topmost first. The index stores positions in the
// vector, so entries must not be removed or reordered. The null area is filled in by childChanged
// or the first paint.
void ContainerWidget::addWindowless(const forms::Control* control) {
  windowlessIndex_[control] = windowless_.size();
  windowless_.push_back({control, QRect(), std::make_unique<CaptionLayout>(), nullptr});
}

void ContainerWidget::childChanged(const forms::Control& control) {
  // at() throws for a control that was never added.
  Windowless& child = windowless_[windowlessIndex_.at(&control)];
  const QRect area = areaOf(control);
  // Most labels stay put; one that moves keeps its picture, which costs its size in memory.
  const bool moved =
      !child.area.isNull() && !area.isNull() && area.topLeft() != child.area.topLeft();
  if (moved && control.kind() == forms::Kind::Label && control.appearance().opaque &&
      !child.picture)
    child.picture = std::make_unique<LabelPicture>();
  // A step that overlaps where it stood repaints one rectangle, which Qt's dirty region takes
  // in at half the cost of two.
  if (area.intersects(child.area)) {
    update(area | child.area);
  } else {
    // A child that has just been hidden has a null new area; this call then clears its old place
    // and the next does nothing.
    update(child.area);
    update(area);
  }
  child.area = area;
}

void ContainerWidget::place(const QRect& area, bool shown) {
  // Kept apart from Qt's own visibility, since a container shrunk to nothing still counts as
  // visible there.
  shown_ = shown;
  if (findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    setGeometry(area);
    setVisible(shown);
  } else {
    setGeometry(shown ? area : QRect(area.topLeft(), QSize(0, 0)));
  }
}

QPoint ContainerWidget::childOrigin() const {
  const int inset = control_ ? toPixels(control_->innerOffset()) : 0;
  return QPoint(inset, inset);
}

// Every pixel paintChild may touch; none in a container that is hidden, so that what
// changes there (a hidden frame's pictures taking turns) loads and repaints nothing.
QRect ContainerWidget::areaOf(const forms::Control& c) {
  if (!c.shows()) return QRect();
  const QPoint origin = childOrigin();
  const QRect r = pixelRect(c, origin);
  const forms::Appearance& a = c.appearance();
  const int pen = std::max(1, a.borderWidth);
  switch (c.kind()) {
    case forms::Kind::Image:
      if (a.picture.empty()) return QRect();
      // An image is as large as its picture, whatever the control's width and height say. On a
      // scaled screen that size can be a fraction, and rounding outwards makes 66.7 pixels 67, so
      // no edge is left unpainted.
      return QRectF(r.topLeft(),
                    pictures_.picture(a.picture, devicePixelRatioF()).deviceIndependentSize())
          .toAlignedRect();
    case forms::Kind::Shape:
      return r.adjusted(-pen, -pen, pen, pen);
    case forms::Kind::Line:
      // A line may run in either direction, so its ends are put in order first; the margin then
      // makes room for the pen's width.
      return QRect(origin + QPoint(toPixels(a.x1), toPixels(a.y1)),
                   origin + QPoint(toPixels(a.x2), toPixels(a.y2)))
          .normalized()
          .adjusted(-pen, -pen, pen, pen);
    default:
      return r;
  }
}

void ContainerWidget::paintBackground(QPainter& p) {
  if (!control_) {
    p.fillRect(rect(), toQColor(window_.look().backColor, buttonFace()));
    if (!window_.look().picture.empty())
      p.drawPixmap(0, 0, pictures_.picture(window_.look().picture, devicePixelRatioF()));
    // The rest reads control_, which is null for the client area.
    return;
  }
  const forms::Appearance& a = control_->appearance();
  if (!clearAroundPicture(control_)) p.fillRect(rect(), toQColor(a.backColor, buttonFace()));
  const int inset = toPixels(control_->innerOffset());
  if (!a.picture.empty())
    p.drawPixmap(inset, inset, pictures_.picture(a.picture, devicePixelRatioF()));
  // The border comes after the picture, which would otherwise cover it.
  if (control_->kind() == forms::Kind::PictureBox && a.border) paintSunkenBorder(p, rect());
  if (control_->kind() == forms::Kind::Frame) {
    p.setFont(toQFont(a.font));
    const CaptionPlace place = captionPlace(*control_);
    // The frame's top line runs through the middle of its caption, so the border starts half the
    // caption's height down.
    const int half = place.area.height() / 2;
    if (a.border) {
      p.setPen(buttonShadow());
      // A dark rectangle and a white one, shifted one pixel right and down, together look like an
      // engraved groove.
      p.drawRect(rect().adjusted(0, half, -2, -2));
      p.setPen(Qt::white);
      p.drawRect(rect().adjusted(1, half + 1, -1, -1));
    }
    const QString caption = toQString(control_->caption());
    if (!caption.isEmpty()) {
      QRect text = p.boundingRect(place.area, place.flags, caption);
      // Wipes the border behind the caption with 2 pixels to spare on each side, so it must come
      // after the border and before the text.
      p.fillRect(text.adjusted(-2, 0, 2, 0), toQColor(a.backColor, buttonFace()));
      p.setPen(captionColor(toQColor(a.foreColor, Qt::black), control_->enabled()));
      p.drawText(text, place.flags, caption);
    }
  }
}

// box is the label's place in the painter's coordinates, while uncovered is relative to the
// label's own corner. The same code can therefore paint into the container or into a picture that
// starts at 0, 0.
void ContainerWidget::paintLabel(QPainter& p, Windowless& child, const QRect& box,
                                 const CaptionPlace& place, const QRect& uncovered) {
  const forms::Control& c = *child.control;
  const forms::Appearance& a = c.appearance();
  if (a.opaque) p.fillRect(box, toQColor(a.backColor, buttonFace()));
  if (a.border) {
    p.setPen(Qt::black);
    p.drawRect(box.adjusted(0, 0, -1, -1));
  }
  p.setFont(toQFont(a.font));
  p.setPen(captionColor(toQColor(a.foreColor, Qt::black), c.enabled()));
  p.save();
  // Text longer than the label is cut at its box; save and restore keep this clip from the
  // children painted next.
  p.setClipRect(box);
  child.caption->draw(p, uncovered.translated(box.topLeft()), place.flags, toQString(c.caption()));
  p.restore();
}

void ContainerWidget::paintChild(QPainter& p, Windowless& child, QPoint origin) {
  const forms::Control& c = *child.control;
  const QRect r = pixelRect(c, origin);
  const forms::Appearance& a = c.appearance();
  switch (c.kind()) {
    case forms::Kind::Image:
      if (!a.picture.empty())
        p.drawPixmap(r.topLeft(), pictures_.picture(a.picture, devicePixelRatioF()));
      break;
    case forms::Kind::Label: {
      const CaptionPlace place = captionPlace(c);
      const QRect uncovered =
          uncoveredPart(c, place.area, control_ ? control_->children() : window_.topControls());
      // A label without a picture of its own is drawn straight into the container. One that has
      // moved goes through its LabelPicture, which is handed a function to paint the label at 0,
      // 0.
      if (!child.picture) {
        paintLabel(p, child, r, place, uncovered);
        break;
      }
      const QRect box(QPoint(), r.size());
      p.drawPixmap(r.topLeft(),
                   child.picture->picture(
                       c.caption(), c.enabled(), uncovered, r.size(), devicePixelRatioF(),
                       [&](QPainter& q) { paintLabel(q, child, box, place, uncovered); }));
      break;
    }
    case forms::Kind::Shape:
      paintShape(p, c, r);
      break;
    case forms::Kind::Line:
      p.setPen(QPen(toQColor(a.borderColor, Qt::black), std::max(1, a.borderWidth)));
      p.drawLine(origin.x() + toPixels(a.x1), origin.y() + toPixels(a.y1),
                 origin.x() + toPixels(a.x2), origin.y() + toPixels(a.y2));
      break;
    default:
      break;
  }
}

void ContainerWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  paintBackground(p);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The first listed lies on top, so the last is painted first; only where it shows.
  const QRegion& dirty = event->region();
  for (auto it = windowless_.rbegin(); it != windowless_.rend(); ++it) {
    if (!it->control->visible()) continue;
    // What changed while this container was hidden is placed as it shows.
    if (it->area.isNull()) it->area = areaOf(*it->control);
    // The background has just wiped the dirty region, so a child that meets it is painted again
    // even if it did not change itself.
    if (dirty.intersects(it->area)) paintChild(p, *it, childOrigin());
  }
}

ButtonWidget::ButtonWidget(const forms::Control& control, QWidget* parent)
    : QWidget(parent), control_(control) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ButtonWidget::setDown(bool down) {
  // Repeating the present state costs no repaint.
  if (down_ == down) return;
  down_ = down;
  update();
}

void ButtonWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionButton option;
  option.initFrom(this);
  // Assigned, not added, so the focus and hover flags set by initFrom are dropped and the model
  // alone decides whether the button looks enabled.
  option.state = control_.enabledWithContainers() ? QStyle::State_Enabled : QStyle::State_None;
  option.state |= down_ ? QStyle::State_Sunken : QStyle::State_Raised;
  if (control_.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  const forms::Color back = control_.appearance().backColor;
  if (back) option.palette.setColor(QPalette::Button, toQColor(back, buttonFace()));
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
  p.setFont(toQFont(control_.appearance().font));
  p.setPen(captionColor(Qt::black, control_.enabledWithContainers()));
  const CaptionPlace place = captionPlace(control_);
  // The caption moves one pixel right and down with the pressed button.
  p.drawText(place.area.translated(down_ ? 1 : 0, down_ ? 1 : 0), place.flags,
             toQString(control_.caption()));
}

TextBoxWidget::TextBoxWidget(const forms::Control& control, QWidget* parent)
    : QLineEdit(parent), control_(control) {
  const forms::Appearance& a = control.appearance();
  setFrame(a.border);
  setFont(toQFont(a.font));
  QPalette palette = this->palette();
  // Qt picks the colour group by the widget's state, so the same colours go into all three and
  // disabling the box does not grey it.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, toQColor(a.backColor, Qt::white));
    palette.setColor(group, QPalette::Text, toQColor(a.foreColor, Qt::black));
  }
  setPalette(palette);
  setAlignment(Qt::Alignment(textAlignment(a.alignment)) | Qt::AlignVCenter);
  // A maximum of 0 or less sets no limit. The validator is a child of the text box, which deletes
  // it.
  if (control.maxLength() > 0) setValidator(new CharacterLimit(control.maxLength(), this));
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace view
