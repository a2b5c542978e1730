# libpng and libjpeg for the Windows builds, so that dotora.exe decodes PNG
# and JPEG with the very libraries the Linux editor uses: PNG row by row in
# the memory of its result, JPEG with its warnings refusing the picture.
# The sources are Debian's (libjpeg-turbo as bookworm ships it, libpng 1.6.48
# with Debian's security fixes), fetched once into DOTORA_DOWNLOADS and
# checked against the checksums below before anything is built from them.
# zlib comes from Debian's libz-mingw-w64-dev.
include(ExternalProject)

set(DOTORA_DOWNLOADS ${PROJECT_SOURCE_DIR}/.downloads CACHE PATH "Where the Windows builds keep downloaded library sources")
set(debian_pool http://deb.debian.org/debian/pool/main)

function(dotora_fetch name url sha256)
  set(file ${DOTORA_DOWNLOADS}/${name})
  if(EXISTS ${file})
    file(SHA256 ${file} have)
    if(have STREQUAL sha256)
      return()
    endif()
    file(REMOVE ${file})
  endif()
  file(DOWNLOAD ${url} ${file}.part EXPECTED_HASH SHA256=${sha256} STATUS status TLS_VERIFY ON)
  list(GET status 0 code)
  if(NOT code EQUAL 0)
    file(REMOVE ${file}.part)
    message(FATAL_ERROR "Could not fetch ${url}: ${status}")
  endif()
  file(RENAME ${file}.part ${file})
endfunction()

dotora_fetch(libjpeg-turbo_2.1.5.orig.tar.gz
  ${debian_pool}/libj/libjpeg-turbo/libjpeg-turbo_2.1.5.orig.tar.gz
  254f3642b04e309fee775123133c6464181addc150499561020312ec61c1bf7c)
dotora_fetch(libpng1.6_1.6.48.orig.tar.gz
  ${debian_pool}/libp/libpng1.6/libpng1.6_1.6.48.orig.tar.gz
  b17e99026055727e8cba99160c3a9a7f9af788e9f786daeadded5a42243f1dd0)
dotora_fetch(libpng1.6_1.6.48-1+deb13u1.debian.tar.xz
  "${debian_pool}/libp/libpng1.6/libpng1.6_1.6.48-1%2Bdeb13u1.debian.tar.xz"
  416084e356fed53da55e399ec8ea720050db9013a7c28f68454f27a53cf42563)

# zlib linked in, like everything else in the self-contained exe.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
set(cross_args
  -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_C_FLAGS=-O2
  -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>)

ExternalProject_Add(libjpeg_windows
  URL ${DOTORA_DOWNLOADS}/libjpeg-turbo_2.1.5.orig.tar.gz
  URL_HASH SHA256=254f3642b04e309fee775123133c6464181addc150499561020312ec61c1bf7c
  CMAKE_ARGS ${cross_args} -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target jpeg-static
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS <BINARY_DIR>/libjpeg.a)
ExternalProject_Get_Property(libjpeg_windows SOURCE_DIR BINARY_DIR)
file(MAKE_DIRECTORY ${SOURCE_DIR} ${BINARY_DIR})
add_library(dotora_jpeg STATIC IMPORTED GLOBAL)
set_target_properties(dotora_jpeg PROPERTIES
  IMPORTED_LOCATION ${BINARY_DIR}/libjpeg.a
  INTERFACE_INCLUDE_DIRECTORIES "${SOURCE_DIR};${BINARY_DIR}")
add_dependencies(dotora_jpeg libjpeg_windows)

# Debian's fixes for the security faults found after 1.6.48, in its order.
ExternalProject_Add(libpng_windows
  URL ${DOTORA_DOWNLOADS}/libpng1.6_1.6.48.orig.tar.gz
  URL_HASH SHA256=b17e99026055727e8cba99160c3a9a7f9af788e9f786daeadded5a42243f1dd0
  PATCH_COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/apply-debian-patches.sh
                "${DOTORA_DOWNLOADS}/libpng1.6_1.6.48-1+deb13u1.debian.tar.xz" CVE-
  CMAKE_ARGS ${cross_args} -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_TOOLS=OFF -DPNG_EXECUTABLES=OFF
             -DPNG_HARDWARE_OPTIMIZATIONS=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target png_static
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS <BINARY_DIR>/libpng16.a)
ExternalProject_Get_Property(libpng_windows SOURCE_DIR BINARY_DIR)
file(MAKE_DIRECTORY ${SOURCE_DIR} ${BINARY_DIR})
add_library(dotora_png STATIC IMPORTED GLOBAL)
set_target_properties(dotora_png PROPERTIES
  IMPORTED_LOCATION ${BINARY_DIR}/libpng16.a
  INTERFACE_INCLUDE_DIRECTORIES "${SOURCE_DIR};${BINARY_DIR}"
  INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
add_dependencies(dotora_png libpng_windows)
