# libpng and libjpeg for the Windows builds and the web page, so that
# dotora.exe and the page decode PNG and JPEG with the very libraries the
# Linux editor uses: PNG row by row in the memory of its result, JPEG with
# its warnings refusing the picture. The sources are Debian 12's, the very
# versions the Linux editor links (so every editor decides alike on every
# picture), with Debian's security fixes: apt fetches the newest revision
# the registry serves, checked against Debian's signed indexes, into
# DOTORA_DOWNLOADS. zlib comes from Debian's libz-mingw-w64-dev for
# Windows and from Debian's zlib source for the page.
include(ExternalProject)

set(DOTORA_DOWNLOADS ${PROJECT_SOURCE_DIR}/.downloads CACHE PATH "Where the cross builds keep downloaded library sources")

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
  message(STATUS "Picture library: ${name}")
  set(${out} ${folder} PARENT_SCOPE)
  set(${out}_name ${name} PARENT_SCOPE)
endfunction()

dotora_debian_source(libjpeg-turbo jpeg)
dotora_debian_source(libpng1.6 png)

# On the page the libraries unwind as the code that calls them does.
list(JOIN DOTORA_WASM_EXCEPTIONS " " cross_c_flags)
set(cross_c_flags "-O2 ${cross_c_flags}")
set(cross_args
  -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
  -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_C_FLAGS=${cross_c_flags}"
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

if(EMSCRIPTEN)
  # zlib from Debian's source too, compiled here: its own build files
  # expect a Windows resource the Debian source leaves out.
  enable_language(C)
  dotora_debian_source(zlib z)
  set(zlib_build ${CMAKE_CURRENT_BINARY_DIR}/${z_name})
  configure_file(${z}/zconf.h.in ${zlib_build}/zconf.h COPYONLY)
  add_library(dotora_zlib STATIC
    ${z}/adler32.c ${z}/compress.c ${z}/crc32.c ${z}/deflate.c ${z}/gzclose.c ${z}/gzlib.c ${z}/gzread.c
    ${z}/gzwrite.c ${z}/infback.c ${z}/inffast.c ${z}/inflate.c ${z}/inftrees.c ${z}/trees.c ${z}/uncompr.c
    ${z}/zutil.c)
  target_include_directories(dotora_zlib BEFORE PUBLIC ${zlib_build} ${z})
  # Its C is not this project's: none of the project's warnings apply.
  target_compile_options(dotora_zlib PRIVATE -w -O2)
  set_target_properties(dotora_zlib PROPERTIES ARCHIVE_OUTPUT_DIRECTORY ${zlib_build})
  add_library(ZLIB::ZLIB ALIAS dotora_zlib)
  # libpng is built against this zlib (its zconf.h is in the build tree).
  set(png_zlib_args -DZLIB_LIBRARY=${zlib_build}/libdotora_zlib.a -DZLIB_INCLUDE_DIR=${z}
                    "-DCMAKE_C_FLAGS=${cross_c_flags} -I${zlib_build}")
  set(png_depends DEPENDS dotora_zlib)
  # CMake cannot read type sizes out of a WebAssembly object: they are told.
  set(jpeg_type_sizes -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4)
else()
  # zlib linked in, like everything else in the self-contained exe.
  set(ZLIB_USE_STATIC_LIBS ON)
  find_package(ZLIB REQUIRED)
  set(png_zlib_args)
  set(png_depends)
  set(jpeg_type_sizes)
endif()

ExternalProject_Add(libjpeg_cross
  SOURCE_DIR ${jpeg}
  BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/${jpeg_name}
  DOWNLOAD_COMMAND ""
  CMAKE_ARGS ${cross_args} -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF ${jpeg_type_sizes}
  BUILD_COMMAND ${build_jpeg}
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS <BINARY_DIR>/libjpeg.a)
ExternalProject_Get_Property(libjpeg_cross SOURCE_DIR BINARY_DIR)
file(MAKE_DIRECTORY ${SOURCE_DIR} ${BINARY_DIR})
add_library(dotora_jpeg STATIC IMPORTED GLOBAL)
set_target_properties(dotora_jpeg PROPERTIES
  IMPORTED_LOCATION ${BINARY_DIR}/libjpeg.a
  INTERFACE_INCLUDE_DIRECTORIES "${SOURCE_DIR};${BINARY_DIR}")
add_dependencies(dotora_jpeg libjpeg_cross)

ExternalProject_Add(libpng_cross
  SOURCE_DIR ${png}
  BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/${png_name}
  DOWNLOAD_COMMAND ""
  CMAKE_ARGS ${cross_args} -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
             -DPNG_HARDWARE_OPTIMIZATIONS=OFF ${png_zlib_args}
  BUILD_COMMAND ${build_png}
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS <BINARY_DIR>/libpng16.a
  ${png_depends})
ExternalProject_Get_Property(libpng_cross SOURCE_DIR BINARY_DIR)
file(MAKE_DIRECTORY ${SOURCE_DIR} ${BINARY_DIR})
add_library(dotora_png STATIC IMPORTED GLOBAL)
set_target_properties(dotora_png PROPERTIES
  IMPORTED_LOCATION ${BINARY_DIR}/libpng16.a
  INTERFACE_INCLUDE_DIRECTORIES "${SOURCE_DIR};${BINARY_DIR}"
  INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
add_dependencies(dotora_png libpng_cross)
