# Install and package: PREFIX/bin/truckgame and its data in PREFIX/share/truckgame (scenes,
# prefabs, config, the game's own assets and the defaults tools/artgen made), found at run time
# from the executable's own place, so any prefix works. A freedesktop menu entry and icon put the
# game in a desktop's menu.
include(GNUInstallDirs)
install(TARGETS truckgame RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(TRUCKGAME_SHARE ${CMAKE_INSTALL_DATADIR}/truckgame)
install(DIRECTORY scenes config assets DESTINATION ${TRUCKGAME_SHARE})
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
install(FILES ${TRUCKGAME_GENERATED_ASSETS}/icon/truckgame.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# cpack -G DEB: the package's dependencies are the shared libraries the binary links (found by
# dpkg-shlibdeps), the font the GUI draws with and OpenGL.
set(CPACK_PACKAGE_NAME truckgame)
set(CPACK_PACKAGE_VENDOR "Truck Game developers")
set(CPACK_PACKAGE_CONTACT "Truck Game developers <truckgame@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D truck-driving game: hitch the trailer, reach the goal in time")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window opens OpenGL through libepoxy, which loads libGL at run time (no link to see).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
