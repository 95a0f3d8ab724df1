# Helpers that every component uses to make its deliverables, tests and test fixtures.

set(QIRO_VERSION_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/version.rc.in)

# Adds a VERSIONINFO block (language-neutral Unicode block "000004b0") to a target.
# qiro_version_resource(<target> DESCRIPTION <text> [FILE_VERSION a.b.c.d] [PRODUCT_VERSION a.b.c.d]
#                       [SPECIAL_BUILD <text>] [PRIVATE_BUILD <text>] [INTERNAL_NAME <text>])
# InternalName is the file's name unless INTERNAL_NAME gives another (a library built from
# another's class whose version block names that class); OriginalFilename is always the file's.
function(qiro_version_resource target)
  get_target_property(type ${target} TYPE)
  get_target_property(outname ${target} OUTPUT_NAME)
  if(NOT outname)
    set(outname ${target})
  endif()
  if(type STREQUAL "EXECUTABLE")
    set(file_name "${outname}.exe")
  else()
    set(file_name "${outname}.dll")
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  qiro_write_version_rc(${rc} ${file_name} ${ARGN})
  target_sources(${target} PRIVATE ${rc})
endfunction()

# Writes the version block of the file <file name> (.exe or .dll) into <rc file>; the arguments
# after the file name are those of qiro_version_resource.
function(qiro_write_version_rc rc file_name)
  cmake_parse_arguments(V "" "DESCRIPTION;FILE_VERSION;PRODUCT_VERSION;SPECIAL_BUILD;PRIVATE_BUILD;INTERNAL_NAME" "" ${ARGN})
  if(NOT V_FILE_VERSION)
    set(V_FILE_VERSION ${PROJECT_VERSION})
  endif()
  if(NOT V_PRODUCT_VERSION)
    set(V_PRODUCT_VERSION ${PROJECT_VERSION})
  endif()
  string(REPLACE "." "," QIRO_RC_FILE_VERSION_COMMAS ${V_FILE_VERSION})
  string(REPLACE "." "," QIRO_RC_PRODUCT_VERSION_COMMAS ${V_PRODUCT_VERSION})
  set(QIRO_RC_FILE_VERSION ${V_FILE_VERSION})
  set(QIRO_RC_PRODUCT_VERSION ${V_PRODUCT_VERSION})
  set(QIRO_RC_DESCRIPTION "${V_DESCRIPTION}")
  set(QIRO_RC_SPECIAL_BUILD "${V_SPECIAL_BUILD}")
  set(QIRO_RC_PRIVATE_BUILD "${V_PRIVATE_BUILD}")
  set(QIRO_RC_FILENAME "${file_name}")
  if(file_name MATCHES "\\.exe$")
    set(QIRO_RC_FILETYPE "VFT_APP")
  else()
    set(QIRO_RC_FILETYPE "VFT_DLL")
  endif()
  set(QIRO_RC_INTERNAL_NAME "${QIRO_RC_FILENAME}")
  if(V_INTERNAL_NAME)
    set(QIRO_RC_INTERNAL_NAME "${V_INTERNAL_NAME}")
  endif()
  configure_file(${QIRO_VERSION_TEMPLATE} ${rc} @ONLY)
endfunction()

# A plug-in of the host: Qiro<NAME>.dll in bin_release, exporting GetPlugin.
# qiro_add_plugin(<target> NAME <plugin name> SOURCES ... [LIBS ...] [OUTPUT_DIR dir])
function(qiro_add_plugin target)
  cmake_parse_arguments(P "" "NAME;OUTPUT_DIR;DESCRIPTION" "SOURCES;LIBS" ${ARGN})
  if(NOT P_OUTPUT_DIR)
    set(P_OUTPUT_DIR ${QIRO_PLUGIN_DIR})
  endif()
  if(NOT P_DESCRIPTION)
    set(P_DESCRIPTION "Qiro ${P_NAME} plug-in")
  endif()
  add_library(${target} SHARED ${P_SOURCES})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME "Qiro${P_NAME}"
    RUNTIME_OUTPUT_DIRECTORY ${P_OUTPUT_DIR})
  target_link_libraries(${target} PRIVATE qiro_plugin_framework ${P_LIBS})
  qiro_version_resource(${target} DESCRIPTION "${P_DESCRIPTION}")
endfunction()

# The test programs' own sources are compiled without optimisation: the code they test (the
# static libraries and DLLs) keeps the build's flags, and optimising the test code itself cost
# about half the test programs' compile time for nothing. The precompiled GoogleTest header
# (tests/support) is made with the same options, since GCC uses a precompiled header only for
# sources of the same optimisation.
set(QIRO_TEST_COMPILE_OPTIONS -O0)

# A GoogleTest executable run by ctest under Wine.
# qiro_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...])
function(qiro_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QIRO_TEST_DIR})
  target_link_libraries(${name} PRIVATE qiro_test_main ${T_LIBS})
  target_precompile_headers(${name} REUSE_FROM qiro_test_main)
  target_compile_options(${name} PRIVATE ${QIRO_TEST_COMPILE_OPTIONS})
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}")
endfunction()

# A small DLL that tests load: test plug-ins, resource-only version DLLs.
# qiro_add_fixture_dll(<target> [SOURCES ...] [LIBS ...] [OUTPUT_NAME name] [OUTPUT_DIR dir] [RESOURCE_ONLY])
function(qiro_add_fixture_dll target)
  cmake_parse_arguments(F "RESOURCE_ONLY" "OUTPUT_NAME;OUTPUT_DIR;SUFFIX" "SOURCES;LIBS" ${ARGN})
  if(NOT F_OUTPUT_DIR)
    set(F_OUTPUT_DIR ${QIRO_TEST_DIR}/fixtures)
  endif()
  if(NOT F_OUTPUT_NAME)
    set(F_OUTPUT_NAME ${target})
  endif()
  add_library(${target} SHARED ${F_SOURCES})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${F_OUTPUT_NAME}
    RUNTIME_OUTPUT_DIRECTORY ${F_OUTPUT_DIR})
  if(F_SUFFIX)
    set_target_properties(${target} PROPERTIES SUFFIX ${F_SUFFIX})
  endif()
  if(F_RESOURCE_ONLY)
    # No C++ code: a plain C DLL that only carries its resources.
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE C)
  endif()
  if(F_LIBS)
    target_link_libraries(${target} PRIVATE ${F_LIBS})
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/QiroHardened.cmake)
