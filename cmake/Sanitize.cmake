# -DSANITIZE=ON builds everything under AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer; any report ends the program with a failure.
option(SANITIZE "Build with the address and undefined behaviour sanitizers" OFF)
if(SANITIZE)
  # float-cast-overflow is not part of GCC's undefined group.
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow)
  add_compile_options(${sanitizers} -fno-sanitize-recover=undefined,float-cast-overflow
                      -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
  # Every program built from here on carries the sanitizers' options and suppressions, so
  # it behaves the same however it is started.
  add_library(sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_options.cpp)
  link_libraries(sanitizer_options)
endif()
