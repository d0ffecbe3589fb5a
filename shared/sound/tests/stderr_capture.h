#pragma once

#include <string>

namespace sound_test {

// While it lives, what the process writes to its standard error goes to a file, to be read
// back by text(); the destructor gives the standard error back.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  std::string text() const;

 private:
  int saved_ = -1;
  int file_ = -1;
};

}  // namespace sound_test
