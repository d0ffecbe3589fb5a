#include "view/pulse_stream.h"

#include <dlfcn.h>
#include <pulse/simple.h>

namespace view {

namespace {
// The server keeps this much queued ahead of what sounds: little, so a beep starts within a
// frame of its click, yet enough to ride out a busy machine without a gap inside a tone.
const int kQueuedMs = 30;

struct PulseLibrary {
  decltype(&pa_simple_new) open = nullptr;
  decltype(&pa_simple_write) write = nullptr;
  decltype(&pa_simple_free) free = nullptr;
};

// Loaded once and never unloaded; null where the library is missing.
const PulseLibrary* library() {
  static const PulseLibrary* loaded = []() -> const PulseLibrary* {
    void* handle = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    static PulseLibrary functions;
    functions.open = reinterpret_cast<decltype(&pa_simple_new)>(dlsym(handle, "pa_simple_new"));
    functions.write =
        reinterpret_cast<decltype(&pa_simple_write)>(dlsym(handle, "pa_simple_write"));
    functions.free = reinterpret_cast<decltype(&pa_simple_free)>(dlsym(handle, "pa_simple_free"));
    if (!functions.open || !functions.write || !functions.free) return nullptr;
    return &functions;
  }();
  return loaded;
}
}  // namespace

bool PulseStream::open(const std::string& program, int rate) {
  close();
  const PulseLibrary* pulse = library();
  if (!pulse) return false;
  const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(rate), 1};
  pa_buffer_attr buffer;
  buffer.maxlength = static_cast<std::uint32_t>(-1);
  buffer.tlength = static_cast<std::uint32_t>(rate * kQueuedMs / 1000 * 2);
  buffer.prebuf = static_cast<std::uint32_t>(-1);
  buffer.minreq = static_cast<std::uint32_t>(-1);
  buffer.fragsize = static_cast<std::uint32_t>(-1);
  stream_ = pulse->open(nullptr, program.c_str(), PA_STREAM_PLAYBACK, nullptr, "beep", &format,
                        nullptr, &buffer, nullptr);
  return stream_ != nullptr;
}

bool PulseStream::write(const std::int16_t* samples, std::size_t count) {
  if (!stream_) return false;
  if (count == 0) return true;
  if (library()->write(stream_, samples, count * sizeof(std::int16_t), nullptr) == 0) return true;
  close();
  return false;
}

void PulseStream::close() {
  if (!stream_) return;
  library()->free(stream_);
  stream_ = nullptr;
}

}  // namespace view
