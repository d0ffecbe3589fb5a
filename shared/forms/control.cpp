/*
 * Answers what depends on a control's kind or on the containers around it. The two state checks
 * walk the container links outward from the control itself, so hiding or disabling a container
 * takes effect inside it without touching the flags of its children.
 */
#include "forms/control.h"

#include "forms/indexed_name.h"

namespace forms {

bool isWindowed(Kind kind) {
  return kind == Kind::PictureBox || kind == Kind::Frame || kind == Kind::CommandButton ||
         kind == Kind::TextBox;
}

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::PictureBox:
      return "PictureBox";
    case Kind::Image:
      return "Image";
    case Kind::Label:
      return "Label";
    case Kind::CommandButton:
      return "CommandButton";
    case Kind::Frame:
      return "Frame";
    case Kind::TextBox:
      return "TextBox";
    case Kind::Shape:
      return "Shape";
    case Kind::Line:
      return "Line";
  }
  return "?";
}

std::string Control::displayName() const {
  return indexedName(name_, index_);
}

bool Control::shows() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

bool Control::enabledWithContainers() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->enabled_) return false;
  return true;
}

// Only a picture box's border shifts its children; a bordered frame still gives 0.
int Control::innerOffset() const {
  return kind_ == Kind::PictureBox && appearance_.border ? 30 : 0;
}

}  // namespace forms
