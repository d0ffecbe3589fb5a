# The kinds of GoogleTest program the platform's tests are; each test's CMake file names its
# sources and the libraries it tests.
include(GoogleTest)

# A test program of one source with GoogleTest's main, linked with the libraries that follow.
#
#   add_unit_test(runner_tests runner_test.cpp scenario_runner)
function(add_unit_test name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main)
  gtest_discover_tests(${name})
endfunction()

# A test of the Qt view, run offscreen with the main of qt_gtest_main; with DOT it has the dot
# picture under the prefix "boxes".
#
#   add_view_test(repaint_tests repaint_test.cpp DOT)
function(add_view_test name source)
  cmake_parse_arguments(T "DOT" "" "" ${ARGN})
  add_executable(${name} ${source})
  if(T_DOT)
    add_pictures(${name} PREFIX boxes FILES ${PROJECT_SOURCE_DIR}/shared/view/tests/pictures/dot.svg)
  endif()
  target_link_libraries(${name} PRIVATE forms_view Qt6::Test qt_gtest_main)
  gtest_discover_tests(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
