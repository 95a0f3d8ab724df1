# The hardened flavour of the control libraries, which the fuzz tests load. The same sources are
# compiled with the standard library's assertions and with the undefined-behaviour checks trapping
# in place, so a read past a vector's end, a double too large for an int or a signed overflow ends
# the process with an illegal instruction or an abort instead of passing unseen. No run-time
# library is needed. Shipped libraries are left as they are: every static library a hardened
# library links gets a twin <name>_hardened, made once from the original's sources and settings.

set(QIRO_HARDENED_DIR ${CMAKE_BINARY_DIR}/hardened)
set(QIRO_HARDENED_OPTIONS -fsanitize=undefined,float-cast-overflow -fsanitize-undefined-trap-on-error)

# Gives a target of the hardened flavour its compile settings. The definition lets the control
# framework turn an exception it would swallow into a fault the fuzzer sees.
function(qiro_harden target)
  target_compile_options(${target} PRIVATE ${QIRO_HARDENED_OPTIONS})
  target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS QIRO_HARDENED_CONTROLS)
endfunction()

# The link items of a hardened target: each static library of this build replaced by its twin.
function(qiro_hardened_link_items out)
  set(result "")
  foreach(item IN LISTS ARGN)
    if(item MATCHES "^::@")
      # Markers CMake adds around items linked from another folder; the twin lives elsewhere.
      continue()
    endif()
    set(link_only "")
    if(item MATCHES "^\\$<LINK_ONLY:(.+)>$")
      set(link_only TRUE)
      set(item ${CMAKE_MATCH_1})
    endif()
    if(TARGET ${item})
      get_target_property(type ${item} TYPE)
      if(type STREQUAL "STATIC_LIBRARY")
        qiro_hardened_twin(${item})
        set(item ${item}_hardened)
      endif()
    endif()
    if(link_only)
      set(item "$<LINK_ONLY:${item}>")
    endif()
    list(APPEND result "${item}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Makes <target>_hardened from a static library once: its sources, include folders, definitions
# and options, linked with the twins of its own static libraries.
function(qiro_hardened_twin target)
  if(TARGET ${target}_hardened)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(absolute "")
  foreach(source IN LISTS sources)
    if(IS_ABSOLUTE "${source}" OR source MATCHES "^\\$<")
      list(APPEND absolute "${source}")
    else()
      list(APPEND absolute "${source_dir}/${source}")
    endif()
  endforeach()
  add_library(${target}_hardened STATIC ${absolute})
  foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS
                   INTERFACE_COMPILE_DEFINITIONS COMPILE_OPTIONS INTERFACE_COMPILE_OPTIONS)
    get_target_property(value ${target} ${property})
    if(value)
      set_property(TARGET ${target}_hardened PROPERTY ${property} "${value}")
    endif()
  endforeach()
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(value ${target} ${property})
    if(value)
      qiro_hardened_link_items(twins ${value})
      set_property(TARGET ${target}_hardened PROPERTY ${property} "${twins}")
    endif()
  endforeach()
  qiro_harden(${target}_hardened)
endfunction()
