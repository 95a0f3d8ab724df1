# Makes a control library: Qiro...Control.dll in the program folder, the control framework
# linked in (compiled once), CreateControl exported by name and as ordinal 1, a version block;
# and its hardened flavour for the fuzz tests (cmake/QiroHardened.cmake): the same library made
# from the same sources and the hardened twins of its libraries, in build/hardened, built by the
# target hardened_controls only. LIBS are control libraries (qiro_add_control_library). Both
# flavours carry the same version block, compiled once. Each library made for the program folder
# joins the global list QIRO_CONTROL_LIBRARIES.
# qiro_add_control(<deliverable name> SOURCES ... [LIBS ...] [OUTPUT_DIR dir] [DESCRIPTION text]
#                  [INTERNAL_NAME name])
function(qiro_add_control name)
  cmake_parse_arguments(C "" "OUTPUT_DIR;DESCRIPTION;INTERNAL_NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT C_OUTPUT_DIR)
    set(C_OUTPUT_DIR ${QIRO_PROGRAM_DIR})
  endif()
  if(NOT C_DESCRIPTION)
    set(C_DESCRIPTION "Qiro control ${name}")
  endif()
  set(version_arguments DESCRIPTION "${C_DESCRIPTION}")
  if(C_INTERNAL_NAME)
    list(APPEND version_arguments INTERNAL_NAME "${C_INTERNAL_NAME}")
  endif()
  set(version_rc ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.rc)
  qiro_write_version_rc(${version_rc} ${name}.dll ${version_arguments})
  add_library(${name}_version OBJECT ${version_rc})

  add_library(${name} SHARED ${C_SOURCES} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CreateControl.def
    $<TARGET_OBJECTS:${name}_version>)
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name}
    RUNTIME_OUTPUT_DIRECTORY ${C_OUTPUT_DIR})
  target_link_libraries(${name} PRIVATE qiro_control_framework ${C_LIBS})
  qiro_control_precompiled_headers(${name} "")
  # The shipped libraries, for the test of every library's CreateControl export.
  if(C_OUTPUT_DIR STREQUAL QIRO_PROGRAM_DIR)
    set_property(GLOBAL APPEND PROPERTY QIRO_CONTROL_LIBRARIES ${name})
  endif()

  qiro_hardened_twins(hardened_libs ${name} qiro_control_framework ${C_LIBS})
  add_library(${name}_hardened SHARED EXCLUDE_FROM_ALL ${C_SOURCES}
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CreateControl.def $<TARGET_OBJECTS:${name}_version>)
  set_target_properties(${name}_hardened PROPERTIES PREFIX "" OUTPUT_NAME ${name}
    RUNTIME_OUTPUT_DIRECTORY ${QIRO_HARDENED_DIR} ARCHIVE_OUTPUT_DIRECTORY ${QIRO_HARDENED_DIR}/lib)
  target_link_libraries(${name}_hardened PRIVATE ${hardened_libs})
  qiro_harden(${name}_hardened)
  qiro_control_precompiled_headers(${name}_hardened _hardened)
  add_dependencies(hardened_controls ${name}_hardened)
endfunction()

# The hardened DLL a fuzz or replay test loads, as a Windows path, and the test's settings: the
# render tool runs it, ctest first brings the hardened flavour up to date (the fixture
# hardened_controls, cmake/QiroHardened.cmake), and a DLL that could not be built makes ctest name
# the missing file.
function(qiro_hardened_test_dll out test control)
  set_property(GLOBAL APPEND PROPERTY QIRO_RENDER_TESTS ${test})
  string(REPLACE "/" "\\" dll "Z:${QIRO_HARDENED_DIR}/${control}.dll")
  set(${out} ${dll} PARENT_SCOPE)
endfunction()

# A fuzz test of a control library: the render tool asks the hardened flavour which ids it
# accepts, then feeds it random parameter sets, sizes and draws. Its dictionary, the values the
# fuzzer also draws from, is every demo scene of the control's folder (../scenes/*.scene beside
# the tests folder), tests/fuzz-dictionary.scene when there is one (the texts the control's code
# compares with that no demo scene gives) and the DICTIONARY scenes. A fault fails the test; the
# render tool then names the replay scene it wrote (in the test's build folder) and the seed.
# qiro_add_control_fuzz_test(<test name> <deliverable name> SETS n SEED n [SIZE w h]
#                            [DICTIONARY scene ...])
function(qiro_add_control_fuzz_test test control)
  cmake_parse_arguments(F "" "SETS;SEED" "SIZE;DICTIONARY" ${ARGN})
  qiro_hardened_test_dll(dll ${test} ${control})
  set(size "")
  if(F_SIZE)
    set(size --size ${F_SIZE})
  endif()
  get_filename_component(scene_dir ${CMAKE_CURRENT_SOURCE_DIR}/../scenes ABSOLUTE)
  file(GLOB scenes CONFIGURE_DEPENDS ${scene_dir}/*.scene ${CMAKE_CURRENT_SOURCE_DIR}/fuzz-dictionary.scene)
  list(SORT scenes)
  foreach(scene IN LISTS F_DICTIONARY)
    get_filename_component(scene ${scene} ABSOLUTE)
    list(APPEND scenes ${scene})
  endforeach()
  if(NOT scenes)
    message(FATAL_ERROR "fuzz test ${test}: no scenes for its dictionary in ${CMAKE_CURRENT_SOURCE_DIR}/../scenes")
  endif()
  set(dictionary "")
  foreach(scene IN LISTS scenes)
    string(REPLACE "/" "\\" scene_windows "Z:${scene}")
    list(APPEND dictionary --dictionary ${scene_windows})
  endforeach()
  add_test(NAME ${test} COMMAND QiroRender ${dll} --fuzz ${F_SETS} --seed ${F_SEED} ${size} ${dictionary})
  set_tests_properties(${test} PROPERTIES TIMEOUT 300 REQUIRED_FILES ${QIRO_HARDENED_DIR}/${control}.dll
    FIXTURES_REQUIRED hardened_controls)
endfunction()

# A replay test of a control library: its hardened flavour runs a scene to the end without a
# fault. Each scene a fuzz run wrote at a fault that has been mended stays as one.
# qiro_add_control_replay_test(<test name> <deliverable name> <scene file>)
function(qiro_add_control_replay_test test control scene)
  qiro_hardened_test_dll(dll ${test} ${control})
  get_filename_component(scene_path ${scene} ABSOLUTE)
  string(REPLACE "/" "\\" scene_windows "Z:${scene_path}")
  add_test(NAME ${test} COMMAND QiroRender ${dll} --replay ${scene_windows})
  set_tests_properties(${test} PROPERTIES TIMEOUT 120 PASS_REGULAR_EXPRESSION "without a fault"
    REQUIRED_FILES ${QIRO_HARDENED_DIR}/${control}.dll FIXTURES_REQUIRED hardened_controls)
endfunction()
