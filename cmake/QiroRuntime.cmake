# One shared C++ runtime for the host, every plug-in and every control library: the mingw
# runtime DLLs are copied next to the executables so std types and exceptions cross modules.
set(QIRO_GCC_RUNTIME_DIR /usr/lib/gcc/x86_64-w64-mingw32/12-posix CACHE PATH "mingw libstdc++/libgcc DLLs")
set(QIRO_MINGW_LIB_DIR /usr/x86_64-w64-mingw32/lib CACHE PATH "mingw libwinpthread DLL")
set(QIRO_RUNTIME_DLLS
  ${QIRO_GCC_RUNTIME_DIR}/libstdc++-6.dll
  ${QIRO_GCC_RUNTIME_DIR}/libgcc_s_seh-1.dll
  ${QIRO_MINGW_LIB_DIR}/libwinpthread-1.dll)
foreach(dll IN LISTS QIRO_RUNTIME_DLLS)
  if(NOT EXISTS ${dll})
    message(FATAL_ERROR "Runtime DLL missing: ${dll} (run scripts/setup-machine.sh)")
  endif()
  file(COPY ${dll} DESTINATION ${QIRO_PROGRAM_DIR})
endforeach()
file(MAKE_DIRECTORY ${QIRO_PLUGIN_DIR} ${QIRO_TEST_DIR})
