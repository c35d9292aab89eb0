# The renderer's shaders, from their own files into the build (desktop and browser alike).
file(GLOB SHADER_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/render/shaders/*.vert
    ${CMAKE_SOURCE_DIR}/src/platform/render/shaders/*.frag)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/generated/Shaders.cpp
    COMMAND ${CMAKE_COMMAND} -DSHADER_DIR=${CMAKE_SOURCE_DIR}/src/platform/render/shaders
        -DOUTPUT=${CMAKE_BINARY_DIR}/generated/Shaders.cpp -P ${CMAKE_SOURCE_DIR}/cmake/embed_shaders.cmake
    DEPENDS ${SHADER_FILES} ${CMAKE_SOURCE_DIR}/cmake/embed_shaders.cmake
    COMMENT "Embedding the shaders")
target_sources(platform PRIVATE ${CMAKE_BINARY_DIR}/generated/Shaders.cpp)
