// event-volume LINEAR: sets the volume the server PULSE_SERVER names keeps for event sounds
// (its stream-restore entry for the role "event", as a desktop's alert volume slider does)
// to LINEAR (1 is full), for the streams made from then on. Ends with 0 once the server
// took it, else 1.
#include <pulse/ext-stream-restore.h>
#include <pulse/pulseaudio.h>

#include <cstdio>
#include <cstdlib>

namespace {
struct Outcome {
  bool done = false;
  bool stored = false;
};

void stored(pa_context*, int success, void* outcome) {
  static_cast<Outcome*>(outcome)->stored = success != 0;
  static_cast<Outcome*>(outcome)->done = true;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: event-volume LINEAR\n", stderr);
    return 2;
  }
  pa_mainloop* loop = pa_mainloop_new();
  pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "event-volume");
  Outcome outcome;
  if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0) {
    while (PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) &&
           pa_context_get_state(context) != PA_CONTEXT_READY)
      pa_mainloop_iterate(loop, 1, nullptr);
    if (pa_context_get_state(context) == PA_CONTEXT_READY) {
      pa_ext_stream_restore_info entry{};
      entry.name = "sink-input-by-media-role:event";
      pa_channel_map_init_mono(&entry.channel_map);
      pa_cvolume_set(&entry.volume, 1, pa_sw_volume_from_linear(std::atof(argv[1])));
      if (pa_operation* writing = pa_ext_stream_restore_write(context, PA_UPDATE_REPLACE, &entry, 1,
                                                              1, stored, &outcome)) {
        while (!outcome.done && PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
          pa_mainloop_iterate(loop, 1, nullptr);
        pa_operation_unref(writing);
      }
    }
  }
  pa_context_disconnect(context);
  pa_context_unref(context);
  pa_mainloop_free(loop);
  if (!outcome.stored) std::fputs("the server did not keep the event volume\n", stderr);
  return outcome.stored ? 0 : 1;
}
