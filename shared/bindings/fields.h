#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "bindings/bindings.h"

namespace bindings {

// A state declaration that cannot be turned into members; the message names the field.
class DeclarationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The members for a game's state declaration (the text of its state.json), in its order: a
// forms::Value& for each field, a forms::ValueArray for each array, each bound by name. A
// malformed entry, a name declared twice or one that a member of the layout already has is a
// DeclarationError.
std::vector<Member> fieldMembers(const std::string& declaration,
                                 const std::vector<Member>& layoutMembers);

}  // namespace bindings
