# Cross-compiles for 64-bit Windows with the posix-threads flavour of mingw-w64,
# so std::thread and friends work and one libstdc++ is shared by every module.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QIRO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${QIRO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QIRO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${QIRO_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QIRO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
