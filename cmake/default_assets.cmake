# The game's default pictures and sounds, made at build time by tools/artgen into the build folder.
# Files of the same name under assets/ take precedence at run time.
set(TRUCKGAME_GENERATED_ASSETS ${CMAKE_BINARY_DIR}/generated-assets)
find_file(TRUCKGAME_ART_FONT DejaVuSans-Bold.ttf
    PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/TTF NO_DEFAULT_PATH)
add_executable(artgen tools/artgen/artgen.cpp tools/artgen/Canvas.cpp tools/artgen/Pictures.cpp
    tools/artgen/Sounds.cpp)
target_include_directories(artgen SYSTEM PRIVATE /usr/include/stb)
target_link_libraries(artgen PRIVATE stb)
target_compile_options(artgen PRIVATE ${TRUCKGAME_WARNINGS})
add_custom_command(
    OUTPUT ${TRUCKGAME_GENERATED_ASSETS}/stamp
    COMMAND artgen ${TRUCKGAME_GENERATED_ASSETS} ${TRUCKGAME_ART_FONT}
    COMMAND ${CMAKE_COMMAND} -E touch ${TRUCKGAME_GENERATED_ASSETS}/stamp
    DEPENDS artgen
    COMMENT "Making the default pictures and sounds")
add_custom_target(default_assets ALL DEPENDS ${TRUCKGAME_GENERATED_ASSETS}/stamp)
add_dependencies(platform default_assets)
target_compile_definitions(platform PRIVATE
    TRUCKGAME_GENERATED_ASSETS="${TRUCKGAME_GENERATED_ASSETS}")
