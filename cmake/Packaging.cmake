# The Debian package: `cpack -G DEB` in a build folder (scripts/build-deb.sh
# does the whole of it) makes dotora_<version>_amd64.deb from the install
# rules. The version is the project's; the dependencies are computed from
# the binary by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dotora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_VENDOR "qumi soft")
set(CPACK_PACKAGE_CONTACT "qumi soft <dotora@qumi-soft.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "32x32 pixel-icon editor with a Japanese interface")
set(CPACK_PACKAGE_DESCRIPTION
    "dotora edits one 32x32 icon in a fixed 16-colour palette with a transparent\n\
colour: eight drawing tools, left and right colour wells, an 8x magnified\n\
view with a grid, an actual-size preview, one level of undo, a selection\n\
that floats and moves in whole cells, clipboard pictures, rotate and\n\
mirror. It imports .ico, .bmp, .jpg, .gif and .png pictures of any size,\n\
stretched to 32x32 and reduced to the palette, and saves 766-byte\n\
16-colour .ico files.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DOTORA_HOME_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every label and message is Japanese: without a Japanese font they show
# as empty boxes. IPA Gothic first; fonts-japanese-gothic is the name
# several Japanese fonts provide.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-japanese-gothic")
# The manual and home-page buttons open through the desktop's URL handler.
# qt6-wayland: the window runs on a Wayland desktop's own platform (its
# clipboard, its app id) rather than on XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
