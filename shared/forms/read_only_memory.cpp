#include "forms/read_only_memory.h"

#include <link.h>

#include <algorithm>

namespace forms {

// The program's segments that no one may write, up to its first writable one: the linker lays
// the code and the constants out first. The program is the first object listed; a library is
// left out, as one may be unloaded and its place taken by memory that changes.
ReadOnlyMemory::Span ReadOnlyMemory::read() {
  Span span{0, 0};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) {
        auto& span = *static_cast<Span*>(found);
        std::uintptr_t first = 0, end = 0;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          if (segment.p_type != PT_LOAD) continue;
          if (segment.p_flags & PF_W) break;
          const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
          if (end == 0) first = start;
          end = std::max<std::uintptr_t>(end, start + segment.p_memsz);
        }
        span = {first, end - first};
        return 1;
      },
      &span);
  return span;
}

}  // namespace forms
