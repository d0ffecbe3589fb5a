/*
 * Turns the stored JSON text into a window: it parses the text, walks the sections and writes
 * menus, timers and controls straight into the window's members. Menus and controls are built
 * recursively, and each object enters a name table before its remaining properties are read, so a
 * repeated name stops the build. Key receivers stay mere names during the walk and become control
 * pointers once it is over. Unknown sections, kinds and properties are refused rather than
 * skipped, and JSON errors become LayoutErrors that carry the nearest place known.
 */
#include "forms/layout.h"

#include <nlohmann/json.hpp>
#include <set>

namespace forms {

using nlohmann::json;

namespace {

// The stored spelling of each kind, the same as kindName gives. A new kind needs an entry here,
// its case in propertiesOf and its name in kindName, or layouts cannot use it.
const std::map<std::string, Kind>& kinds() {
  static const std::map<std::string, Kind> table{
      {"PictureBox", Kind::PictureBox}, {"Image", Kind::Image},
      {"Label", Kind::Label},           {"CommandButton", Kind::CommandButton},
      {"Frame", Kind::Frame},           {"TextBox", Kind::TextBox},
      {"Shape", Kind::Shape},           {"Line", Kind::Line}};
  return table;
}

// The whitelist that control() checks before it reads a property. The first set holds for every
// kind; the switch adds what only some kinds have, so "caption" on a text box is an error instead
// of a value nobody shows. A property added here also needs a branch in property(), which passes
// over unknown names silently.
std::set<std::string> propertiesOf(Kind kind) {
  std::set<std::string> p{"name", "index", "kind", "left", "top", "width", "height", "visible"};
  auto add = [&](std::initializer_list<const char*> more) { p.insert(more.begin(), more.end()); };
  switch (kind) {
    case Kind::PictureBox:
      add({"enabled", "picture", "backColor", "border", "cursor", "children", "font", "foreColor"});
      break;
    case Kind::Frame:
      add({"enabled", "caption", "font", "foreColor", "backColor", "border", "cursor", "children"});
      break;
    case Kind::Image:
      add({"enabled", "picture", "cursor"});
      break;
    case Kind::Label:
      add({"enabled", "caption", "font", "foreColor", "backColor", "opaque", "border", "alignment",
           "cursor"});
      break;
    case Kind::CommandButton:
      add({"enabled", "caption", "font", "backColor", "default", "cursor"});
      break;
    case Kind::TextBox:
      add({"enabled", "text", "font", "foreColor", "backColor", "border", "alignment",
           "maxLength"});
      break;
    case Kind::Shape:
      add({"shape", "fillColor", "borderColor", "borderWidth", "backColor", "opaque"});
      break;
    case Kind::Line:
      add({"x1", "y1", "x2", "y2", "borderColor", "borderWidth"});
      break;
  }
  return p;
}

// The closing "&" may be left out: "&H00FF8000&" and "&H00FF8000" both give 0x00FF8000, which is
// blue FF, green 80 and red 00.
Color parseColor(const json& value, const std::string& where) {
  // Stored as the system writes it: "&H00BBGGRR&".
  std::string text = value.get<std::string>();
  if (text.size() < 3 || text.compare(0, 2, "&H") != 0)
    throw LayoutError(where + ": colour " + text + " is not of the form &H00BBGGRR&");
  if (text.back() == '&') text.pop_back();
  return static_cast<std::uint32_t>(std::stoul(text.substr(2), nullptr, 16));
}

Font parseFont(const json& value, const std::string& where) {
  Font font;
  for (auto& [k, v] : value.items()) {
    if (k == "name")
      font.name = v.get<std::string>();
    else if (k == "size")
      font.points = v.get<double>();
    else if (k == "bold")
      font.bold = v.get<bool>();
    else if (k == "italic")
      font.italic = v.get<bool>();
    else if (k == "underline")
      font.underline = v.get<bool>();
    else
      throw LayoutError(where + ": unknown font property " + k);
  }
  return font;
}

// A cursor without "picture" keeps the empty name, which stands for the system arrow; the hot spot
// defaults to 0, 0.
Cursor parseCursor(const json& value, const std::string& where) {
  Cursor cursor;
  for (auto& [k, v] : value.items()) {
    if (k == "picture")
      cursor.picture = v.get<std::string>();
    else if (k == "hotX")
      cursor.hotX = v.get<int>();
    else if (k == "hotY")
      cursor.hotY = v.get<int>();
    else
      throw LayoutError(where + ": unknown cursor property " + k);
  }
  return cursor;
}

Alignment parseAlignment(const std::string& text, const std::string& where) {
  if (text == "left") return Alignment::Left;
  if (text == "center") return Alignment::Center;
  if (text == "right") return Alignment::Right;
  throw LayoutError(where + ": unknown alignment " + text);
}

ShapeKind parseShape(const std::string& text, const std::string& where) {
  static const std::map<std::string, ShapeKind> table{
      {"rectangle", ShapeKind::Rectangle},
      {"square", ShapeKind::Square},
      {"oval", ShapeKind::Oval},
      {"circle", ShapeKind::Circle},
      {"rounded rectangle", ShapeKind::RoundedRectangle},
      {"rounded square", ShapeKind::RoundedSquare}};
  auto it = table.find(text);
  if (it == table.end()) throw LayoutError(where + ": unknown shape " + text);
  return it->second;
}

}  // namespace

// Fills one window, which the caller owns and must keep alive during the build. As a friend of
// Control it writes the fields directly instead of through the setters, so the stored starting
// values are not reported to the owner as changes.
class LayoutBuilder {
 public:
  explicit LayoutBuilder(Window& window) : w_(window) {}

  void build(const json& root) {
    for (auto& [k, v] : root.items()) {
      if (k == "form")
        form(v);
      else if (k == "menus")
        for (auto& m : v) menu(m, nullptr);
      else if (k == "timers")
        for (auto& t : v) timer(t);
      else if (k == "controls")
        for (auto& c : v) w_.topControls_.push_back(&control(c, nullptr));
      else
        throw LayoutError("layout: unknown section " + k);
    }
    // Receivers wait until all sections are read, because the form may name a control that is not
    // built yet, and shows() needs the final visible flags of the control and its containers. The
    // result of shows() is stored as the state at the start.
    for (const auto& [name, keys] : keyReceiverNames_) {
      Control& receiver = w_.control(name);
      w_.keyReceivers_.push_back({&receiver, receiver.shows(), keys});
    }
  }

 private:
  // The form has no name table entry and no required property: whatever is left out keeps the
  // window's own default. A "keyReceiver" array adds its entries in order, while a single string
  // makes that control the only receiver, with no keys of its own.
  void form(const json& v) {
    FormLook& look = w_.look_;
    for (auto& [k, p] : v.items()) {
      const std::string where = "Form";
      if (k == "name")
        look.name = p.get<std::string>();
      else if (k == "caption")
        w_.caption_ = p.get<std::string>();
      else if (k == "width")
        look.width = p.get<int>();
      else if (k == "height")
        look.height = p.get<int>();
      else if (k == "left")
        look.left = p.get<int>();
      else if (k == "top")
        look.top = p.get<int>();
      else if (k == "maximizeButton")
        look.maximizeButton = p.get<bool>();
      else if (k == "backColor")
        look.backColor = parseColor(p, where);
      else if (k == "picture")
        look.picture = p.get<std::string>();
      else if (k == "icon")
        look.icon = p.get<std::string>();
      else if (k == "cursor")
        look.cursor = parseCursor(p, where);
      else if (k == "keyReceiver" && p.is_array())
        for (const json& receiver : p) keyReceiverNames_.push_back(keyReceiver(receiver));
      else if (k == "keyReceiver")
        keyReceiverNames_ = {{p.get<std::string>(), {}}};
      else
        throw LayoutError("Form: unknown property " + k);
    }
  }

  // Builds one menu entry and, through "items", everything below it. A null parent means a
  // top-level menu, which the window owns; any other item is added to its parent.
  void menu(const json& v, MenuItem* parent) {
    const std::string name = v.at("name").get<std::string>();
    std::optional<int> index;
    if (v.contains("index")) index = v["index"].get<int>();
    MenuItem* item;
    if (parent) {
      item = &parent->addItem(name, index);
    } else {
      // The item keeps a pointer to the window's changed flag and sets it on each later change, so
      // the window must outlive its menus and stay at the same address.
      w_.menus_.push_back(std::make_unique<MenuItem>(name, index, nullptr, &w_.changed_));
      item = w_.menus_.back().get();
    }
    // The display name includes the index, so Item(0) and Item(1) can share a name. The index is
    // therefore read before the loop, which then skips both.
    registerName(w_.menuNames_, item->displayName(), item);
    for (auto& [k, p] : v.items()) {
      if (k == "name" || k == "index") continue;
      if (k == "caption")
        item->setCaption(p.get<std::string>());
      else if (k == "checked")
        item->setChecked(p.get<bool>());
      else if (k == "visible")
        item->setVisible(p.get<bool>());
      else if (k == "enabled")
        item->setEnabled(p.get<bool>());
      else if (k == "items")
        for (auto& sub : p) menu(sub, item);
      else
        throw LayoutError(item->displayName() + ": unknown menu property " + k);
    }
  }

  void timer(const json& v) {
    const std::string name = v.at("name").get<std::string>();
    // The last argument is the timer's position in the layout, taken before the timer is added:
    // the first gets 0, the second 1.
    w_.timers_.push_back(std::make_unique<Timer>(name, &w_.now_, &w_.timerQueue_,
                                                 static_cast<int>(w_.timers_.size())));
    Timer& t = *w_.timers_.back();
    registerName(w_.timerNames_, name, &t);
    for (auto& [k, p] : v.items()) {
      if (k == "name") continue;
      if (k == "interval")
        t.setInterval(p.get<int>());
      else if (k == "enabled")
        t.setEnabled(p.get<bool>());
      else
        throw LayoutError(name + ": unknown timer property " + k);
    }
  }

  // Builds one control with all its children and returns a reference to it. The caller links it
  // into topControls_ or into its container's children, so both lists keep the stored order.
  Control& control(const json& v, Control* container) {
    const std::string name = v.at("name").get<std::string>();
    const std::string kindText = v.value("kind", "");
    auto kind = kinds().find(kindText);
    // A missing "kind" reads as an empty string and ends here too, with the control's name in the
    // message.
    if (kind == kinds().end()) throw LayoutError(name + ": unknown kind '" + kindText + "'");
    std::optional<int> index;
    if (v.contains("index")) index = v["index"].get<int>();
    ControlOwner* owner = &w_;
    // The window owns every control, nested ones included, in this one list; containers hold plain
    // pointers. Each control is allocated on its own, so these pointers and the reference below
    // stay valid while children make the list grow.
    w_.controls_.push_back(std::make_unique<Control>(kind->second, name, index, container, owner));
    Control& c = *w_.controls_.back();
    const std::string where = c.displayName();
    registerName(w_.controlNames_, where, &c);
    const auto allowed = propertiesOf(c.kind());
    Appearance& a = c.appearance_;
    // Defaults that depend on the kind must be set before the loop, so that a stored value can
    // override them: a label starts opaque and a shape transparent, while picture boxes and text
    // boxes start with a border.
    if (c.kind() == Kind::Label || c.kind() == Kind::Shape) a.opaque = c.kind() == Kind::Label;
    if (c.kind() == Kind::PictureBox || c.kind() == Kind::TextBox) a.border = true;
    for (auto& [k, p] : v.items()) {
      if (!allowed.count(k))
        throw LayoutError(where + ": unknown property " + k + " of a " + kindText);
      try {
        // May come back into control() for "children". A child's LayoutError passes through the
        // catch below unchanged, so the message names the innermost control; a child without a
        // "name" has no name to give and is reported under its container's "children".
        property(c, k, p, where);
      } catch (const json::exception& e) {
        throw LayoutError(where + ": property " + k + ": " + e.what());
      }
    }
    // Has to follow the loop, since it needs all four ends. It replaces any stored left, top,
    // width or height of a line.
    if (c.kind() == Kind::Line) lineBounds(c);
    if (c.isDefault_) {
      // The window has one default button at most, counted across all containers. {"default":
      // false} does not count.
      if (w_.defaultButton_) throw LayoutError(where + ": a second default button");
      w_.defaultButton_ = &c;
    }
    return c;
  }

  // Stores one property that control() has already found allowed for the kind. "name", "index" and
  // "kind" match no branch here because control() has read them before.
  void property(Control& c, const std::string& k, const json& p, const std::string& where) {
    Appearance& a = c.appearance_;
    if (k == "left")
      c.left_ = p.get<int>();
    else if (k == "top")
      c.top_ = p.get<int>();
    else if (k == "width")
      c.width_ = p.get<int>();
    else if (k == "height")
      c.height_ = p.get<int>();
    else if (k == "visible")
      c.visible_ = p.get<bool>();
    else if (k == "enabled")
      c.enabled_ = p.get<bool>();
    else if (k == "caption")
      c.caption_ = p.get<std::string>();
    else if (k == "text")
      c.text_ = p.get<std::string>();
    else if (k == "maxLength")
      c.maxLength_ = p.get<int>();
    else if (k == "default")
      c.isDefault_ = p.get<bool>();
    else if (k == "picture")
      a.picture = p.get<std::string>();
    else if (k == "font")
      a.font = parseFont(p, where);
    else if (k == "foreColor")
      a.foreColor = parseColor(p, where);
    else if (k == "backColor")
      a.backColor = parseColor(p, where);
    else if (k == "fillColor")
      a.fillColor = parseColor(p, where);
    else if (k == "borderColor")
      a.borderColor = parseColor(p, where);
    else if (k == "borderWidth")
      a.borderWidth = p.get<int>();
    else if (k == "opaque")
      a.opaque = p.get<bool>();
    else if (k == "border")
      a.border = p.get<bool>();
    else if (k == "alignment")
      a.alignment = parseAlignment(p.get<std::string>(), where);
    else if (k == "cursor")
      a.cursor = parseCursor(p, where);
    else if (k == "shape")
      a.shape = parseShape(p.get<std::string>(), where);
    else if (k == "x1")
      a.x1 = p.get<int>();
    else if (k == "y1")
      a.y1 = p.get<int>();
    else if (k == "x2")
      a.x2 = p.get<int>();
    else if (k == "y2")
      a.y2 = p.get<int>();
    else if (k == "children")
      for (auto& child : p) c.children_.push_back(&control(child, &c));
  }

  // A line's box spans its two ends, so it clips and stacks like any control.
  static void lineBounds(Control& c) {
    const Appearance& a = c.appearance_;
    c.left_ = std::min(a.x1, a.x2);
    c.top_ = std::min(a.y1, a.y2);
    // Both ends belong to the line, hence the + 1: from x1 = 10 to x2 = 4 the box has left 4 and
    // width 7, and a vertical line is 1 wide, not 0.
    c.width_ = std::abs(a.x2 - a.x1) + 1;
    c.height_ = std::abs(a.y2 - a.y1) + 1;
  }

  template <typename T>
  static void registerName(std::map<std::string, T*>& names, const std::string& name, T* item) {
    // emplace leaves an existing entry alone and reports false, so the first holder of a name is
    // never replaced. Controls, menus and timers have separate tables; a control and a timer may
    // share a name.
    if (!names.emplace(name, item).second) throw LayoutError(name + ": the name is used twice");
  }

  Window& w_;
  // A receiver is named alone, or as {"name": ..., "keys": [codes it takes first]}.
  static std::pair<std::string, std::vector<int>> keyReceiver(const json& v) {
    if (v.is_string()) return {v.get<std::string>(), {}};
    for (auto& [k, p] : v.items())
      if (k != "name" && k != "keys") throw LayoutError("Form: unknown key receiver property " + k);
    // "name" is required, and its absence is a JSON error that buildWindow turns into a
    // LayoutError. Without "keys" the list is empty, the same as for a receiver given as a plain
    // string.
    return {v.at("name").get<std::string>(), v.value("keys", std::vector<int>{})};
  }
  std::vector<std::pair<std::string, std::vector<int>>> keyReceiverNames_;
};

std::unique_ptr<Window> buildWindow(std::string_view layout) {
  json root;
  try {
    root = json::parse(layout);
  } catch (const json::parse_error& e) {
    throw LayoutError(std::string("layout: ") + e.what());
  }
  auto window = std::make_unique<Window>();
  // Catches the JSON errors that control() has not already tied to a control, such as a menu
  // without a name or a form width that is not a number. When the build throws, the half-built
  // window is freed with its pointer, so the caller gets a complete window or none.
  try {
    LayoutBuilder(*window).build(root);
  } catch (const json::exception& e) {
    throw LayoutError(std::string("layout: ") + e.what());
  }
  return window;
}

}  // namespace forms
