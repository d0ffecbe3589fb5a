/*
 * Points descriptor 2 itself at a temporary file, so writes that bypass stdio are caught too.
 */
#include "sound/tests/stderr_capture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace sound_test {

StderrCapture::StderrCapture() {
  char name[] = "/tmp/stderr-XXXXXX";
  file_ = mkstemp(name);
  if (file_ < 0) return;
  // The open descriptor keeps the nameless file usable until it is closed.
  unlink(name);
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  dup2(file_, STDERR_FILENO);
}

StderrCapture::~StderrCapture() {
  if (file_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  close(file_);
}

std::string StderrCapture::text() const {
  if (file_ < 0) return "";
  std::fflush(stderr);
  std::string text;
  char buffer[4096];
  for (off_t at = 0;;) {
    // pread leaves the offset shared with descriptor 2 untouched, so later writes still append
    // after text() has read.
    const ssize_t got = pread(file_, buffer, sizeof buffer, at);
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    at += got;
  }
  return text;
}

}  // namespace sound_test
