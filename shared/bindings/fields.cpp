/*
 * Parses a game's state declaration from JSON and turns each entry into a member description,
 * stopping at the first thing wrong with a DeclarationError. The outer shape is checked first,
 * then the entries in order, with one Names object carrying the names used so far from entry to
 * entry. An array claims its own name and also one name per element, so a plain field cannot
 * collide with an element.
 */
#include "bindings/fields.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

namespace bindings {

namespace {

using nlohmann::json;

bool isIdentifier(const std::string& name) {
  // The cast matters: the cctype functions are undefined for negative values, which a plain char
  // can hold for bytes above 127.
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Hands out each name once: a member's, and each field's that the window's state will hold.
class Names {
 public:
  explicit Names(const std::vector<Member>& layoutMembers) {
    for (const auto& m : layoutMembers) layout_.insert(m.name);
  }

  // Checks a name that becomes a class member. Array elements skip this and go straight to take,
  // so an element may share its name with a layout part.
  void member(const std::string& name) {
    if (!isIdentifier(name))
      throw DeclarationError("field " + name + ": not a name (letters, digits and _)");
    if (layout_.count(name))
      throw DeclarationError("field " + name + ": the layout already has a part of that name");
    take(name, name);
  }
  // Records a name or throws if it is already there. When the name differs from the declared one
  // it is an array element, and the message adds the array it came from.
  void take(const std::string& name, const std::string& declared) {
    if (!taken_.insert(name).second)
      throw DeclarationError("field " + name +
                             (name == declared ? "" : " (of the array " + declared + ")") +
                             " is declared twice");
  }

 private:
  std::set<std::string> layout_;
  std::set<std::string> taken_;
};

std::string quoted(const std::string& name) {
  return "\"" + name + "\"";
}

Member array(const json& entry, Names& names) {
  if (!entry.contains("name") || !entry["name"].is_string())
    throw DeclarationError("fields: an array without a name: " + entry.dump());
  const std::string name = entry["name"];
  // Runs before the size check so that a misspelt size is reported as an unknown property and not
  // as a missing size.
  for (const auto& [key, value] : entry.items())
    if (key != "name" && key != "size")
      throw DeclarationError("field " + name + ": unknown property " + key);
  // The order of the tests matters: a const json must not be indexed by an absent key, and the
  // comparison should only see an integer.
  if (!entry.contains("size") || !entry["size"].is_number_integer() || entry["size"] < 1)
    throw DeclarationError("field " + name + ": size is not a whole number from 1");
  const int size = entry["size"];
  names.member(name);
  // A size of 2 for Lane claims Lane0 and Lane1, on top of Lane itself.
  for (int i = 0; i < size; ++i) names.take(name + std::to_string(i), name);
  return {"forms::ValueArray<" + std::to_string(size) + ">", name, "w, " + quoted(name)};
}

}  // namespace

std::vector<Member> fieldMembers(const std::string& declaration,
                                 const std::vector<Member>& layoutMembers) {
  json state;
  try {
    // The arguments after the text mean no callback, throw on errors, and accept comments.
    // Trailing commas are still refused.
    state = json::parse(declaration, nullptr, true, true);
  } catch (const json::parse_error& error) {
    throw DeclarationError(std::string("not JSON: ") + error.what());
  }
  if (!state.is_object()) throw DeclarationError("not an object {\"fields\": [...]}");
  for (const auto& [key, value] : state.items())
    if (key != "fields") throw DeclarationError("unknown section " + key);
  if (!state.contains("fields") || !state["fields"].is_array())
    throw DeclarationError("fields: not a list");

  Names names(layoutMembers);
  std::vector<Member> members;
  for (const auto& entry : state["fields"]) {
    if (entry.is_string()) {
      const std::string name = entry;
      names.member(name);
      members.push_back({"forms::Value&", name, "w.field(" + quoted(name) + ")"});
    } else if (entry.is_object()) {
      members.push_back(array(entry, names));
    } else {
      throw DeclarationError("fields: " + entry.dump() +
                             " is neither a name nor an array {\"name\", \"size\"}");
    }
  }
  return members;
}

}  // namespace bindings
