# Libraries of the engine layer. Only target `platform` links them; game code reaches them through
# the engine's own headers.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)

# Library headers are system headers so that warnings-as-errors covers only our own code.
foreach(lib BULLET SDL2 EPOXY OPENAL IMGUI CURL)
    target_include_directories(platform SYSTEM PRIVATE ${${lib}_INCLUDE_DIRS})
endforeach()
# libcurl is not linked: the web fetch loads it at its first fetch (net/WebFetch.cpp), so a run
# that never fetches never maps it and the libraries it brings.
target_link_libraries(platform PRIVATE
    PkgConfig::BULLET PkgConfig::SDL2 PkgConfig::EPOXY PkgConfig::OPENAL PkgConfig::IMGUI
    ${CMAKE_DL_LIBS})
include(${CMAKE_CURRENT_LIST_DIR}/default_assets.cmake)
