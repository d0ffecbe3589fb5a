#pragma once

#include <pulse/pulseaudio.h>

namespace sound {

// The functions of the desktop's sound library (libpulse) that the beep calls.
#define SOUND_PULSE_FUNCTIONS(F)   \
  F(pa_threaded_mainloop_new)      \
  F(pa_threaded_mainloop_free)     \
  F(pa_threaded_mainloop_start)    \
  F(pa_threaded_mainloop_lock)     \
  F(pa_threaded_mainloop_unlock)   \
  F(pa_threaded_mainloop_get_api)  \
  F(pa_proplist_new)               \
  F(pa_proplist_free)              \
  F(pa_proplist_sets)              \
  F(pa_context_new_with_proplist)  \
  F(pa_context_set_state_callback) \
  F(pa_context_connect)            \
  F(pa_context_get_state)          \
  F(pa_context_disconnect)         \
  F(pa_context_unref)              \
  F(pa_stream_new_with_proplist)   \
  F(pa_stream_set_state_callback)  \
  F(pa_stream_connect_playback)    \
  F(pa_stream_get_state)           \
  F(pa_stream_write)               \
  F(pa_stream_disconnect)          \
  F(pa_stream_unref)

// The sound library's functions, found in the library opened at run time: a program that
// never beeps never loads it.
struct PulseLibrary {
#define SOUND_PULSE_POINTER(name) decltype(&::name) name;
  SOUND_PULSE_FUNCTIONS(SOUND_PULSE_POINTER)
#undef SOUND_PULSE_POINTER
};

// Opens the library at the first call (which may take a while, so only the beep's worker
// calls it); null where it is missing or lacks a function. It stays open: its threads and
// handlers may outlive any one stream.
const PulseLibrary* pulseLibrary();

}  // namespace sound
