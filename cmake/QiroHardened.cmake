# The hardened flavour of the control libraries, which the fuzz and replay tests load. The same
# sources are compiled with the standard library's assertions and with the undefined-behaviour
# checks trapping in place, so a read past a vector's end, a double too large for an int or a
# signed overflow ends the process with an illegal instruction or an abort instead of passing
# unseen. No run-time library is needed. The shipped libraries are left as they are: every static
# library a control links is declared with qiro_add_control_library, which makes it and its
# hardened twin <name>_hardened from the same arguments. The hardened targets are not part of
# `all`; the target hardened_controls builds them (the test command does, the run command not).

set(QIRO_HARDENED_DIR ${CMAKE_BINARY_DIR}/hardened)
set(QIRO_HARDENED_OPTIONS -fsanitize=undefined,float-cast-overflow -fsanitize-undefined-trap-on-error)

add_custom_target(hardened_controls)

# Gives a target of the hardened flavour its compile settings. The definition lets the control
# framework turn an exception it would swallow into a fault the fuzzer sees.
function(qiro_harden target)
  target_compile_options(${target} PRIVATE ${QIRO_HARDENED_OPTIONS})
  target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS QIRO_HARDENED_CONTROLS)
endfunction()

# <windows.h>, which nearly every control source includes, parsed once per flavour: the control
# framework's precompiled header, which every other control library and DLL of the same flavour
# reuses (a precompiled header is only valid for the compile flags it was made with). Standard
# headers stay out: read from a precompiled header, GCC 12 no longer treats their inlined code as
# system code and warns about std::wstring's copies.
set(QIRO_CONTROL_PRECOMPILED_HEADERS <windows.h>)
set(QIRO_CONTROL_PRECOMPILED_OWNER qiro_control_framework)

function(qiro_control_precompiled_headers target flavour_suffix)
  if(target STREQUAL "${QIRO_CONTROL_PRECOMPILED_OWNER}${flavour_suffix}")
    target_precompile_headers(${target} PRIVATE ${QIRO_CONTROL_PRECOMPILED_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM ${QIRO_CONTROL_PRECOMPILED_OWNER}${flavour_suffix})
  endif()
endfunction()

# The hardened twins of the given control libraries, by their declared names. Each name is noted
# with the target that links it, so that a library declared without a twin fails the configure
# step once every folder has been read (qiro_check_hardened_flavour).
function(qiro_hardened_twins out user)
  set(twins "")
  foreach(library IN LISTS ARGN)
    list(APPEND twins ${library}_hardened)
    set_property(GLOBAL APPEND PROPERTY QIRO_HARDENED_LINKS "${user}|${library}")
  endforeach()
  set(${out} ${twins} PARENT_SCOPE)
endfunction()

# A static library that control libraries link, in both flavours: <name> for the shipped DLLs and
# their tests, <name>_hardened for the hardened DLLs. LIBS are control libraries declared with
# this helper (each flavour links its own kind, whichever folder declares them and in whatever
# order); WINDOWS_LIBS are import libraries, linked as they are by both.
# qiro_add_control_library(<name> SOURCES ... [INCLUDES dir...] [LIBS ...] [WINDOWS_LIBS ...])
function(qiro_add_control_library name)
  cmake_parse_arguments(L "" "" "SOURCES;INCLUDES;LIBS;WINDOWS_LIBS" ${ARGN})
  if(NOT L_SOURCES)
    message(FATAL_ERROR "qiro_add_control_library(${name}) has no SOURCES")
  endif()
  add_library(${name} STATIC ${L_SOURCES})
  add_library(${name}_hardened STATIC EXCLUDE_FROM_ALL ${L_SOURCES})
  qiro_harden(${name}_hardened)
  qiro_hardened_twins(twins ${name} ${L_LIBS})
  foreach(flavour ${name} ${name}_hardened)
    if(L_INCLUDES)
      target_include_directories(${flavour} PUBLIC ${L_INCLUDES})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${L_LIBS} ${L_WINDOWS_LIBS})
  target_link_libraries(${name}_hardened PUBLIC ${twins} ${L_WINDOWS_LIBS})
  qiro_control_precompiled_headers(${name} "")
  qiro_control_precompiled_headers(${name}_hardened _hardened)
endfunction()

# Run once every folder has been read: a control library linked without a declared twin, or fuzz
# and replay tests without the render tool that runs them, stop the configure step here instead
# of leaving a library unhardened or the tests out.
function(qiro_check_hardened_flavour)
  get_property(links GLOBAL PROPERTY QIRO_HARDENED_LINKS)
  foreach(link IN LISTS links)
    string(REPLACE "|" ";" parts "${link}")
    list(GET parts 0 user)
    list(GET parts 1 library)
    if(NOT TARGET ${library}_hardened)
      message(FATAL_ERROR "${user} links ${library}, which has no hardened twin ${library}_hardened: "
        "declare ${library} with qiro_add_control_library")
    endif()
  endforeach()
  get_property(render_tests GLOBAL PROPERTY QIRO_RENDER_TESTS)
  if(render_tests AND NOT TARGET QiroRender)
    list(GET render_tests 0 first)
    message(FATAL_ERROR "The fuzz and replay tests (${first} and others) run QiroRender, which no folder "
      "declares: tools/render/CMakeLists.txt is missing")
  endif()
  # The hardened flavour is not part of `all`: before any test that loads it, ctest brings it up
  # to date, so that `cmake --build` followed by `ctest` tests the code just changed instead of
  # the DLLs of an older build. After the test command's own build there is nothing to do. The
  # tests that load it require the fixture (qiro_hardened_test_dll and the render tool's tests).
  if(render_tests)
    add_test(NAME build_hardened_controls
      COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target hardened_controls)
    set_tests_properties(build_hardened_controls PROPERTIES FIXTURES_SETUP hardened_controls TIMEOUT 3600)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL qiro_check_hardened_flavour)
