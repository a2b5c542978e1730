# The part of the mingw-w64 cross builds both Windows targets share, with
# Debian's toolchain in its POSIX thread model (std::mutex and std::thread,
# which GoogleTest uses). The including file names DOTORA_MINGW_TRIPLET.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${DOTORA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DOTORA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${DOTORA_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${DOTORA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Self-contained programs: no MinGW runtime DLLs to ship or find under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
