/*
 * Collects messages in a static list, since Qt calls its handler as a plain function with no
 * object, and passes them on in order when the object is destroyed.
 */
#include "startup/start_messages.h"

#include <unistd.h>

#include <cstdio>

#include "startup/start_up.h"

namespace view {

std::vector<StartMessages::Held> StartMessages::held_;

StartMessages::StartMessages() : previous_(qInstallMessageHandler(&StartMessages::hold)) {}

StartMessages::~StartMessages() {
  // Restored before the replay, so that anything logged meanwhile goes straight out and does not
  // grow the list being walked.
  qInstallMessageHandler(previous_);
  for (const Held& h : held_) {
    const QMessageLogContext context(h.file.c_str(), h.line, h.function.c_str(),
                                     h.category.c_str());
    previous_(h.type, context, h.text);
  }
  held_.clear();
}

void StartMessages::hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs((failedDisplay() + "\n").c_str(), stderr);
    std::fflush(stderr);
    // Not exit(): the game's model is still being made on a thread of its own.
    _exit(1);
  }
  // A std::string cannot be made from a null pointer, so absent fields are kept as empty text.
  held_.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                   context.category ? context.category : "", context.line, text});
}

}  // namespace view
