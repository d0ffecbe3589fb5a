/*
 * Runs LeakSanitizer's recoverable check, which lets the process go on after a leak.
 */
#include "monkey/leaks.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace monkey {

bool leaked() {
#ifdef __SANITIZE_ADDRESS__
  return __lsan_do_recoverable_leak_check() != 0;
#else
  return false;
#endif
}

}  // namespace monkey
