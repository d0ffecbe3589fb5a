// The sanitizers read these at start-up; the environment (ASAN_OPTIONS, LSAN_OPTIONS,
// UBSAN_OPTIONS) can still override them.
extern "C" {

const char* __asan_default_options() {
  return "detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:"
         "check_initialization_order=1:handle_abort=1";
}

const char* __ubsan_default_options() {
  return "print_stacktrace=1";
}

// Leaks in system libraries that this project cannot fix; never one in our own code: D-Bus
// leaves a buffer unfreed behind Qt's X platform.
const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
}
