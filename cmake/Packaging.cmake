# The Debian package, made by CPack from the install tree (make package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvo)
set(CPACK_PACKAGE_VENDOR Vantrope)
set(CPACK_PACKAGE_CONTACT "Vantrope <zelvo@vantrope.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile puzzle: reverse lines of tiles to mend the picture")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vantrope.com/zelvo)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font the game sets its text in at run time, which no library links to;
# shlibdeps adds the libraries' packages after it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Native windows on a Wayland session (the game falls back to X11 without it);
# Qt's own dialogs and buttons in the player's language (English without it).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# The long description; CPack puts the summary above it as the synopsis and
# indents the lines (an empty line becomes the paragraph mark).
set(CPACK_PACKAGE_DESCRIPTION
    "zelvo cuts a square board into triangle, square or hexagon tiles that show
a picture or a pattern of five colours, and scrambles it. Drag along a row,
column or diagonal and the whole line of tiles is reversed end for end; put
every tile home to solve the level.

24 levels from Easy Tri Tiles to Insane Hex Image, a custom level of any
shape, picture and tile size, a clock, a preview of the finished board, one
saved game, and a window that can be shown at one, two or three times its
size.")
include(CPack)
