# libpng and libjpeg for the Windows builds, so that dotora.exe decodes PNG
# and JPEG with the very libraries the Linux editor uses: PNG row by row in
# the memory of its result, JPEG with its warnings refusing the picture.
# The sources are Debian 12's, the very versions the Linux editor links
# (so both editors decide alike on every picture), with Debian's security
# fixes: apt fetches the newest revision the registry serves, checked
# against Debian's signed indexes, into DOTORA_DOWNLOADS.
# zlib comes from Debian's libz-mingw-w64-dev.
include(ExternalProject)

set(DOTORA_DOWNLOADS ${PROJECT_SOURCE_DIR}/.downloads CACHE PATH "Where the Windows builds keep downloaded library sources")

# Sets OUT to the unpacked folder and OUT's name without the folder to its
# name (the package and its version): each version builds in a tree of its
# own.
function(dotora_debian_source package out)
  execute_process(
    COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/fetch-debian-source.sh ${DOTORA_DOWNLOADS}/debian ${package}
    OUTPUT_VARIABLE folder OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not fetch Debian's source of ${package}")
  endif()
  get_filename_component(name ${folder} NAME)
  message(STATUS "Windows picture library: ${name}")
  set(${out} ${folder} PARENT_SCOPE)
  set(${out}_name ${name} PARENT_SCOPE)
endfunction()

dotora_debian_source(libjpeg-turbo jpeg)
dotora_debian_source(libpng1.6 png)

# zlib linked in, like everything else in the self-contained exe.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
set(cross_args
  -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_C_FLAGS=-O2
  -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>)

# Under make the libraries are built by the same make, so that they share
# its job slots (a nested "cmake --build" gets none and builds one file at
# a time, with a warning).
function(dotora_library_build_command target out)
  if(CMAKE_GENERATOR MATCHES "Makefiles")
    set(${out} $(MAKE) ${target} PARENT_SCOPE)
  else()
    set(${out} ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${target} PARENT_SCOPE)
  endif()
endfunction()
dotora_library_build_command(jpeg-static build_jpeg)
dotora_library_build_command(png_static build_png)

ExternalProject_Add(libjpeg_windows
  SOURCE_DIR ${jpeg}
  BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/${jpeg_name}
  DOWNLOAD_COMMAND ""
  CMAKE_ARGS ${cross_args} -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
  BUILD_COMMAND ${build_jpeg}
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS <BINARY_DIR>/libjpeg.a)
ExternalProject_Get_Property(libjpeg_windows SOURCE_DIR BINARY_DIR)
file(MAKE_DIRECTORY ${SOURCE_DIR} ${BINARY_DIR})
add_library(dotora_jpeg STATIC IMPORTED GLOBAL)
set_target_properties(dotora_jpeg PROPERTIES
  IMPORTED_LOCATION ${BINARY_DIR}/libjpeg.a
  INTERFACE_INCLUDE_DIRECTORIES "${SOURCE_DIR};${BINARY_DIR}")
add_dependencies(dotora_jpeg libjpeg_windows)

ExternalProject_Add(libpng_windows
  SOURCE_DIR ${png}
  BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/${png_name}
  DOWNLOAD_COMMAND ""
  CMAKE_ARGS ${cross_args} -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
             -DPNG_HARDWARE_OPTIMIZATIONS=OFF
  BUILD_COMMAND ${build_png}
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
