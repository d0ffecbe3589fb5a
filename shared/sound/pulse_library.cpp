/*
 * Fills a table of libpulse functions by name at run time, all or nothing, and keeps that one
 * result for the whole process.
 */
#include "sound/pulse_library.h"

#include <dlfcn.h>

#include <optional>

namespace sound {

namespace {
std::optional<PulseLibrary> open() {
  // The name of the library's stable interface, which every release since 2006 keeps.
  void* library = ::dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  PulseLibrary found{};
  bool complete = true;
// decltype takes each type from the header without using the symbol, so the program needs no link
// to the library.
#define SOUND_PULSE_FIND(name)                                               \
  found.name = reinterpret_cast<decltype(&::name)>(::dlsym(library, #name)); \
  complete = complete && found.name != nullptr;
  SOUND_PULSE_FUNCTIONS(SOUND_PULSE_FIND)
#undef SOUND_PULSE_FIND
  if (!complete) return std::nullopt;
  return found;
}
}  // namespace

const PulseLibrary* pulseLibrary() {
  // A failure is kept too: later calls return null without another try.
  static const std::optional<PulseLibrary> library = open();
  return library ? &*library : nullptr;
}

}  // namespace sound
