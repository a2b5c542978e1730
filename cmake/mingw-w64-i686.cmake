# Cross-compiling for 32-bit Windows (i686), which runs on 32- and 64-bit
# Windows alike.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(DOTORA_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
