# The per-game steps: the handlers library with its stored layout compiled in, the pictures
# drawn as Qt resources, the program, a test for every scenario file plus a smoke test of the real
# window and the monkey tests, and the install of the program with a desktop entry and an icon.
#
#   add_game(PROGRAM Whomper NAMESPACE beet TITLE "Whomper" CLASS Whomper HEADER whomper.h
#            SOURCES whomper.cpp board.cpp menus.cpp)
#
# The folder holds layout.json, state.json, main.cpp, pictures/*.svg (icon.svg among them) and
# scenarios/*.scenario. The game's class CLASS, declared in HEADER, derives from
# NAMESPACE::LayoutBindings ("NAMESPACE/layout_bindings.h"), which the build writes from
# layout.json and state.json. The build writes NAMESPACE::definition() too, declared in
# "NAMESPACE/definition.h", with the layout compiled in.
set(GAME_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# Every game, for the tools that open any of them: add_game links its handlers into games and
# its pictures into game_pictures, and lists its program and namespace in the properties
# GAME_PROGRAMS and GAME_NAMESPACES of games. Read through generator expressions, these hold
# every game wherever they are read.
add_library(games INTERFACE)
add_library(game_pictures INTERFACE)

set(MONKEY_EVENTS 20000)
# The two builds play different seeds; an even seed ends the real window by its Exit item.
if(SANITIZE)
  set(MONKEY_SEED 2)
else()
  set(MONKEY_SEED 1)
endif()

# Adds SVG pictures to TARGET as resources under /PREFIX, drawn at build time at their own
# size (NAME.argb) and at twice it (NAME@2x.argb) as view::Pictures reads them, compressed.
#
#   add_pictures(beet_pictures PREFIX beet FILES ${CMAKE_CURRENT_SOURCE_DIR}/pictures/beet.svg)
function(add_pictures target)
  cmake_parse_arguments(P "" "PREFIX" "FILES" ${ARGN})
  set(drawn ${CMAKE_CURRENT_BINARY_DIR}/${target}_drawn)
  set(outputs)
  foreach(picture ${P_FILES})
    get_filename_component(name ${picture} NAME_WLE)
    set(out ${drawn}/${name}.argb ${drawn}/${name}@2x.argb)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${drawn}
      COMMAND rasterise-picture ${picture} ${out}
      DEPENDS ${picture} rasterise-picture
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  qt_add_resources(${target} ${target}_drawn PREFIX /${P_PREFIX} BASE ${drawn}
    OPTIONS --threshold 10 FILES ${outputs})
endfunction()

function(add_game)
  cmake_parse_arguments(G "" "PROGRAM;NAMESPACE;TITLE;CLASS;HEADER" "SOURCES" ${ARGN})
  foreach(required PROGRAM NAMESPACE TITLE CLASS HEADER SOURCES)
    if(NOT G_${required})
      message(FATAL_ERROR "add_game(${G_PROGRAM}) needs ${required}")
    endif()
  endforeach()
  set(lib ${G_NAMESPACE}_game)
  set(layout ${CMAKE_CURRENT_SOURCE_DIR}/layout.json)
  set(state ${CMAKE_CURRENT_SOURCE_DIR}/state.json)
  set(bindings ${CMAKE_CURRENT_BINARY_DIR}/bindings)

  set(definition_h ${bindings}/${G_NAMESPACE}/definition.h)
  file(CONFIGURE OUTPUT ${definition_h} CONTENT
"// Written by add_game; change the add_game line, not this file.
#pragma once

#include \"forms/game.h\"

namespace ${G_NAMESPACE} {

// ${G_PROGRAM}: its program name, stored layout, pictures and game class.
const forms::GameDefinition& definition();

}  // namespace ${G_NAMESPACE}
")
  set(definition_cpp ${CMAKE_CURRENT_BINARY_DIR}/${G_NAMESPACE}_definition.cpp)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  add_custom_command(
    OUTPUT ${definition_cpp}
    COMMAND ${CMAKE_COMMAND} -DIN=${layout} -DOUT=${definition_cpp} -DNAMESPACE=${G_NAMESPACE}
            -DPROGRAM=${G_PROGRAM} -DCLASS=${G_CLASS} -DHEADER=${folder}/${G_HEADER}
            -P ${GAME_CMAKE_DIR}/GameDefinition.cmake
    DEPENDS ${layout} ${GAME_CMAKE_DIR}/GameDefinition.cmake
    VERBATIM)

  set(bindings_h ${bindings}/${G_NAMESPACE}/layout_bindings.h)
  set(bindings_cpp ${bindings}/${G_NAMESPACE}/layout_bindings.cpp)
  add_custom_command(
    OUTPUT ${bindings_h} ${bindings_cpp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bindings}/${G_NAMESPACE}
    COMMAND layout-bindings ${layout} ${state} ${G_NAMESPACE} ${bindings_h} ${bindings_cpp}
    DEPENDS ${layout} ${state} layout-bindings
    VERBATIM)
  add_library(${lib} STATIC ${G_SOURCES} ${definition_cpp} ${definition_h} ${bindings_h}
                            ${bindings_cpp})
  target_link_libraries(${lib} PUBLIC forms)
  target_include_directories(${lib} PUBLIC ${PROJECT_SOURCE_DIR} ${bindings})

  file(GLOB pictures CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pictures/*.svg)
  add_library(${G_NAMESPACE}_pictures STATIC ${GAME_CMAKE_DIR}/empty.cpp)
  add_pictures(${G_NAMESPACE}_pictures PREFIX ${G_NAMESPACE} FILES ${pictures})

  add_executable(${G_PROGRAM} main.cpp)
  target_link_libraries(${G_PROGRAM} PRIVATE ${lib} ${G_NAMESPACE}_pictures game_startup)

  file(GLOB scenarios CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/*.scenario)
  foreach(scenario ${scenarios})
    get_filename_component(case ${scenario} NAME_WE)
    add_test(NAME ${G_PROGRAM}.${case} COMMAND scenario ${scenario})
  endforeach()
  add_test(NAME ${G_PROGRAM}.smoke COMMAND window-smoke ${G_PROGRAM})
  # The monkeys: random events headless, then through the real window.
  add_test(NAME ${G_PROGRAM}.monkey
           COMMAND monkey ${G_PROGRAM} --events ${MONKEY_EVENTS} --seed ${MONKEY_SEED}
                   --write ${PROJECT_BINARY_DIR}/monkey-found/${G_PROGRAM}.scenario)
  add_test(NAME ${G_PROGRAM}.window-monkey
           COMMAND window-monkey ${G_PROGRAM} --seconds 3 --seed ${MONKEY_SEED})
  set_tests_properties(${G_PROGRAM}.smoke ${G_PROGRAM}.window-monkey
                       PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  # Time for a hang's step limit and the search for the shortest failing prefix.
  set_tests_properties(${G_PROGRAM}.monkey PROPERTIES TIMEOUT 300)

  install(TARGETS ${G_PROGRAM} RUNTIME DESTINATION bin)
  install(FILES pictures/icon.svg DESTINATION share/icons/hicolor/scalable/apps
          RENAME ${G_PROGRAM}.svg)
  set(desktop ${CMAKE_CURRENT_BINARY_DIR}/${G_PROGRAM}.desktop)
  file(WRITE ${desktop} "[Desktop Entry]\nType=Application\nName=${G_TITLE}\n"
       "Exec=${G_PROGRAM}\nIcon=${G_PROGRAM}\nCategories=Game;\n")
  install(FILES ${desktop} DESTINATION share/applications)

  target_link_libraries(games INTERFACE ${lib})
  target_link_libraries(game_pictures INTERFACE ${G_NAMESPACE}_pictures)
  set_property(TARGET games APPEND PROPERTY GAME_PROGRAMS ${G_PROGRAM})
  set_property(TARGET games APPEND PROPERTY GAME_NAMESPACES ${G_NAMESPACE})
endfunction()
