#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "forms/value.h"

namespace forms {

// Writes a text joined from parts, and remembers what it was written from, so that the same
// write again is known to change nothing without a look at the text: a constant character
// array or a Literal by its place, a Value by its place and the stamp of its last write. Any
// other part (a string, a pointer, a number) may differ at the same place, so a write with
// one is always joined and compared.
class PartsMemo {
 public:
  // Sets text to the parts joined; false when it held them already.
  template <typename... Parts>
  bool assign(std::string& text, Parts&&... parts) {
    constexpr std::size_t n = sizeof...(Parts);
    if constexpr (n > 0 && n <= kMost && (remembered<Parts>() && ...)) {
      const Key keys[] = {keyOf(parts)...};
      if (count_ == n && std::equal(keys, keys + n, keys_.begin())) return false;
      std::copy(keys, keys + n, keys_.begin());
      count_ = n;
    } else {
      count_ = kNone;
    }
    return assignJoined(text, {TextPiece(parts).view()...});
  }

 private:
  struct Key {
    const void* where;
    std::uint64_t what;
    bool operator==(const Key&) const = default;
  };
  template <typename Part>
  static constexpr bool remembered() {
    using Bare = std::remove_reference_t<Part>;
    if constexpr (std::is_array_v<Bare>)
      return std::is_same_v<std::remove_extent_t<Bare>, const char>;
    else
      return std::is_same_v<std::remove_cv_t<Bare>, Value> ||
             std::is_same_v<std::remove_cv_t<Bare>, Literal>;
  }
  static Key keyOf(const Value& value) { return {&value, value.stamp()}; }
  static Key keyOf(Literal text) { return {text.view().data(), text.view().size()}; }
  template <std::size_t N>
  static Key keyOf(const char (&text)[N]) {
    return keyOf(Literal(text));
  }

  static constexpr std::size_t kMost = 6;
  static constexpr std::size_t kNone = kMost + 1;
  std::array<Key, kMost> keys_{};
  std::size_t count_ = kNone;
};

}  // namespace forms
