# Run by cpack before it makes a package: Debian keeps games' binaries in /usr/games and their
# data in /usr/share/games (the game finds either layout from its own place). Only the Debian
# package is moved; other generators keep the install's own layout.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
file(GLOB_RECURSE staged_binaries LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/truckgame")
foreach(binary ${staged_binaries})
    get_filename_component(bin_dir ${binary} DIRECTORY)
    get_filename_component(usr ${bin_dir} DIRECTORY)
    file(MAKE_DIRECTORY ${usr}/games ${usr}/share/games)
    file(RENAME ${binary} ${usr}/games/truckgame)
    file(REMOVE_RECURSE ${bin_dir})
    file(RENAME ${usr}/share/truckgame ${usr}/share/games/truckgame)
endforeach()
if(NOT staged_binaries)
    message(FATAL_ERROR "debian_games_layout: no staged bin/truckgame under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
