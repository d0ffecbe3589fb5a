#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "forms/read_only_memory.h"
#include "forms/value.h"

namespace forms {

// Writes a text joined from parts, and remembers what it was written from, so that the same
// write again is known to change nothing without a look at the text: a constant character
// array by its place, a text in the program's read-only memory (a literal chosen as the game
// runs) by its place, a Value by its place and the stamp of its last write. Any other part (a
// string, a text in memory that may change, a number) may differ at the same place, so a write
// with one is always joined and compared.
class PartsMemo {
 public:
  // Sets text to the parts joined; false when it held them already.
  template <typename... Parts>
  bool assign(std::string& text, Parts&&... parts) {
    constexpr std::size_t n = sizeof...(Parts);
    if constexpr (n > 0 && n <= kMost && (rememberable<Parts>() && ...)) {
      const Key keys[] = {keyOf<Parts>(parts)...};
      if (count_ == n && std::equal(keys, keys + n, keys_.begin())) return false;
      // What is kept never varies, so a write with a part that varies never matches it.
      if (std::any_of(keys, keys + n, [](const Key& k) { return k.what == kVaries; })) {
        count_ = kNone;
      } else {
        std::copy(keys, keys + n, keys_.begin());
        count_ = n;
      }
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
  static constexpr std::uint64_t kVaries = ~std::uint64_t{0};
  template <typename Part>
  static constexpr bool rememberable() {
    using Bare = std::remove_reference_t<Part>;
    if constexpr (std::is_array_v<Bare>)
      return std::is_same_v<std::remove_extent_t<Bare>, const char>;
    else
      return std::is_same_v<std::remove_cv_t<Bare>, Value> ||
             std::is_same_v<std::remove_cv_t<Bare>, const char*>;
  }
  template <typename Part>
  static Key keyOf(const std::remove_reference_t<Part>& part) {
    using Bare = std::remove_cvref_t<Part>;
    if constexpr (std::is_array_v<Bare>)
      return {part, sizeof part};
    else if constexpr (std::is_same_v<Bare, Value>)
      return {&part, part.stamp()};
    else
      return {part, ReadOnlyMemory::holds(part) ? 0 : kVaries};
  }

  static constexpr std::size_t kMost = 6;
  static constexpr std::size_t kNone = kMost + 1;
  std::array<Key, kMost> keys_{};
  std::size_t count_ = kNone;
};

}  // namespace forms
