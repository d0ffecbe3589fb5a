#pragma once

#include <cstdint>

namespace forms {

// The program's own read-only memory, where its literals lie: what lies there never changes,
// so a text there is known by its place alone. Read from the program's headers as it starts;
// asked before that, it holds nothing, which is never wrong, only slower.
class ReadOnlyMemory {
 public:
  static bool holds(const void* where) {
    return reinterpret_cast<std::uintptr_t>(where) - span_.first < span_.size;
  }

 private:
  struct Span {
    std::uintptr_t first;
    std::uintptr_t size;
  };
  static Span read();
  static inline const Span span_ = read();
};

}  // namespace forms
