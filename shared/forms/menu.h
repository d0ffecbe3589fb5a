#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/parts_memo.h"

namespace forms {

// A menu or menu item: a caption with its access key ("&File"), a check mark, visibility
// and enabled state. A hidden or disabled menu hides or disables its items, which keep
// their own flags.
class MenuItem {
 public:
  MenuItem(std::string name, std::optional<int> index, MenuItem* parent, bool* changeSink)
      : name_(std::move(name)), index_(index), parent_(parent), changeSink_(changeSink) {}

  const std::string& name() const { return name_; }
  std::optional<int> index() const { return index_; }
  std::string displayName() const;
  MenuItem* parent() const { return parent_; }
  const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
  MenuItem& addItem(std::string name, std::optional<int> index);

  const std::string& caption() const { return caption_; }
  bool checked() const { return checked_; }
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  // Joined from parts (texts, numbers, Values), checked part by part like a control's.
  template <typename... Parts>
  void setCaption(Parts&&... parts) {
    if (captionMemo_.assign(caption_, parts...)) *changeSink_ = true;
  }
  void setChecked(bool checked) { assign(checked_, checked); }
  void setVisible(bool visible) { assign(visible_, visible); }
  void setEnabled(bool enabled) { assign(enabled_, enabled); }

  // Whether a click can reach it: it and every menu above it visible and enabled.
  bool reachable() const;

  std::function<void()> onClick;

 private:
  template <typename T>
  void assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    *changeSink_ = true;
  }

  std::string name_;
  std::optional<int> index_;
  MenuItem* parent_;
  bool* changeSink_;
  std::vector<std::unique_ptr<MenuItem>> items_;
  std::string caption_;
  PartsMemo captionMemo_;
  bool checked_ = false;
  bool visible_ = true;
  bool enabled_ = true;
};

// Checks the one item of a group of choices and clears the others' check marks.
void checkOnly(MenuItem& chosen, std::initializer_list<MenuItem*> group);

}  // namespace forms
