# Makes a control library: Qiro...Control.dll in the program folder, the control framework
# linked in (compiled once), CreateControl exported by name and as ordinal 1, a version block.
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

  add_library(${name} SHARED ${C_SOURCES} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CreateControl.def)
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name}
    RUNTIME_OUTPUT_DIRECTORY ${C_OUTPUT_DIR})
  target_link_libraries(${name} PRIVATE qiro_control_framework ${C_LIBS})
  qiro_version_resource(${name} ${version_arguments})
endfunction()
