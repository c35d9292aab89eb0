# Install and package: PREFIX/bin/truckgame and its data in PREFIX/share/truckgame (scenes,
# prefabs, config, the game's own assets and the defaults tools/artgen made), found at run time
# from the executable's own place, so any prefix works. A freedesktop menu entry, icons and
# AppStream data put the game in a desktop's menu and software centre.
include(GNUInstallDirs)
install(TARGETS truckgame RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(TRUCKGAME_SHARE ${CMAKE_INSTALL_DATADIR}/truckgame)
install(DIRECTORY scenes config assets DESTINATION ${TRUCKGAME_SHARE}
    PATTERN README.md EXCLUDE)  # the designers' notes stay in the source tree
install(DIRECTORY ${TRUCKGAME_GENERATED_ASSETS}/ DESTINATION ${TRUCKGAME_SHARE}/generated-assets
    PATTERN stamp EXCLUDE)
install(FILES packaging/truckgame.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The manual page, compressed as Debian keeps them.
configure_file(packaging/truckgame.6.in ${CMAKE_BINARY_DIR}/truckgame.6 @ONLY)
set(TRUCKGAME_MAN ${CMAKE_BINARY_DIR}/truckgame.6.gz)
add_custom_command(OUTPUT ${TRUCKGAME_MAN}
    COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/truckgame.6 > ${TRUCKGAME_MAN}
    DEPENDS ${CMAKE_BINARY_DIR}/truckgame.6)
add_custom_target(manpage ALL DEPENDS ${TRUCKGAME_MAN})
# Whatever builds the game builds all that its install needs (the sanitizer run builds only some
# targets, then installs).
add_dependencies(truckgame manpage)
install(FILES ${TRUCKGAME_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The menu entry's icon at every size desktops ask for, and as a drawing.
foreach(size 16 32 48 64 128 256 512)
    install(FILES ${TRUCKGAME_GENERATED_ASSETS}/icon/truckgame_${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME truckgame.png)
endforeach()
install(FILES packaging/truckgame.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# What software centres show (AppStream).
set(TRUCKGAME_HOMEPAGE "https://truckgame.example" CACHE STRING
    "The game's web page, for software centres; its screenshots/ holds level.png and menu.png")
configure_file(packaging/truckgame.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/io.github.truckgame.TruckGame.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/io.github.truckgame.TruckGame.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# cpack -G DEB: a package for Debian's games. Its dependencies are the shared libraries the binary
# links (found by dpkg-shlibdeps), the font the GUI draws with and OpenGL; the binary goes to
# /usr/games and its data to /usr/share/games/truckgame, as Debian keeps games (a plain
# `cmake --install` keeps PREFIX/bin and PREFIX/share/truckgame).
set(TRUCKGAME_MAINTAINER "Truck Game developers <maintainers@truckgame.example>" CACHE STRING
    "The Debian package's maintainer, \"Name <address>\" (packagers set their own)")
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/debian-doc/changelog @ONLY)
set(TRUCKGAME_DEB_DOC ${CMAKE_BINARY_DIR}/debian-doc)
add_custom_command(OUTPUT ${TRUCKGAME_DEB_DOC}/changelog.gz
    COMMAND gzip -9nc ${TRUCKGAME_DEB_DOC}/changelog > ${TRUCKGAME_DEB_DOC}/changelog.gz
    DEPENDS ${TRUCKGAME_DEB_DOC}/changelog)
add_custom_target(debian_changelog ALL DEPENDS ${TRUCKGAME_DEB_DOC}/changelog.gz)
add_dependencies(truckgame debian_changelog)
install(FILES ${TRUCKGAME_DEB_DOC}/changelog.gz packaging/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/truckgame)

set(CPACK_PACKAGE_NAME truckgame)
set(CPACK_PACKAGE_VENDOR "Truck Game developers")
set(CPACK_PACKAGE_CONTACT "${TRUCKGAME_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRUCKGAME_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D truck-driving game: hitch the trailer, reach the goal in time")
# The extended description (cpack puts the summary above it and indents it as the control file
# wants; an empty line separates paragraphs).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Drive a heavy truck through short timed levels to the goal zone without
touching anything in the way: hitch a trailer first, carry cargo, back into
a bay. A win earns one to three stars and opens the next level.

Made for touch screens and played on a desktop with the mouse, the keyboard
or a gamepad. Menus in English and Turkish, a text editor for the sign the
truck carries, and a second car with a wheel to drag and a gearbox to hear.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window opens OpenGL through libepoxy, which loads libGL at run time (no link to see); the
# web fetch loads libcurl at its first fetch likewise.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
# Moves the staged files into Debian's games layout before the package is made.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debian_games_layout.cmake)
include(CPack)
