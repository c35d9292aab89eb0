# The browser build (WebAssembly + WebGL2), configured with emcmake by `scripts/dev.sh web`.
#
# SDL2, Bullet, Dear ImGui and SQLite are compiled with emscripten from their Debian sources by
# scripts/web-deps.sh into TRUCKGAME_WEB_DEPS (include/, lib/, src/); header-only libraries
# (nlohmann-json, GLM, stb) come from their Debian -dev packages. No emscripten port is used:
# ports download from outside.

set(TRUCKGAME_WEB_DEPS "" CACHE PATH "Folder that scripts/web-deps.sh filled")
set(TRUCKGAME_NATIVE_ASSETS "" CACHE PATH "generated-assets folder of a desktop build (tools/artgen)")
if(NOT EXISTS ${TRUCKGAME_WEB_DEPS}/lib/libSDL2.a)
    message(FATAL_ERROR "TRUCKGAME_WEB_DEPS must name the folder made by scripts/web-deps.sh")
endif()
set(DEPS ${TRUCKGAME_WEB_DEPS})

# Compiled for size: the .wasm is 2.9 MB instead of 4.2 (0.79 MB instead of 0.94 as brotli), which
# a phone's first visit waits for; the game's own work stays a millisecond or two of a frame, whose
# time goes to drawing.
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")

# Header-only libraries: links to the -dev packages' folders (all of /usr/include would bring the
# host's C library headers in), plus the C++20 <coroutine> that emscripten's libc++ lacks.
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/headers)
file(MAKE_DIRECTORY ${WEB_HEADERS})
foreach(d nlohmann glm stb)
    file(CREATE_LINK /usr/include/${d} ${WEB_HEADERS}/${d} SYMBOLIC)
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/web/coroutine ${WEB_HEADERS}/coroutine COPYONLY)

# The <coroutine> shim below names std::experimental's traits, which clang 14 marks deprecated.
# Exceptions are WebAssembly's own (not emulated through JavaScript calls around every call that
# may throw): a .wasm a fifth smaller, and faster.
set(WEB_COMPILE -fwasm-exceptions -Wall -Wextra -Wno-unused-parameter -Wno-deprecated-experimental-coroutine)
set(WEB_INCLUDES SYSTEM PRIVATE ${WEB_HEADERS} ${WEB_HEADERS}/stb ${DEPS}/include ${DEPS}/include/SDL2
    ${DEPS}/src/bullet ${DEPS}/src/imgui ${DEPS}/src/sqlite)

# --- Libraries built from their sources -----------------------------------------------------------
add_library(web_imgui STATIC ${DEPS}/src/imgui/imgui.cpp ${DEPS}/src/imgui/imgui_draw.cpp
    ${DEPS}/src/imgui/imgui_tables.cpp ${DEPS}/src/imgui/imgui_widgets.cpp)
target_include_directories(web_imgui SYSTEM PUBLIC ${DEPS}/src/imgui)
add_library(web_sqlite STATIC ${DEPS}/src/sqlite/sqlite3.c)
# One thread, no WAL (no shared memory in the browser's file system); none of the parts the
# settings store does not use (JSON, UTF-16, tracing, shared cache, deprecated calls...), which the
# page would download for nothing.
target_compile_definitions(web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_WAL=1
    SQLITE_OMIT_LOAD_EXTENSION=1 SQLITE_OMIT_DEPRECATED=1 SQLITE_OMIT_SHARED_CACHE=1
    SQLITE_OMIT_PROGRESS_CALLBACK=1 SQLITE_OMIT_AUTHORIZATION=1 SQLITE_OMIT_TRACE=1
    SQLITE_OMIT_COMPLETE=1 SQLITE_OMIT_GET_TABLE=1 SQLITE_OMIT_UTF16=1 SQLITE_OMIT_JSON=1
    SQLITE_OMIT_DECLTYPE=1 SQLITE_DEFAULT_MEMSTATUS=0)
add_library(web_stb STATIC src/platform/web/StbImplementations.c)
target_include_directories(web_stb SYSTEM PRIVATE ${WEB_HEADERS}/stb)

# --- Engine layer -------------------------------------------------------------------------------
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
add_library(platform STATIC ${PLATFORM_SOURCES})
target_include_directories(platform PUBLIC src)
target_include_directories(platform ${WEB_INCLUDES})
target_compile_options(platform PRIVATE ${WEB_COMPILE})
target_compile_definitions(platform PUBLIC GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL
    PRIVATE TRUCKGAME_GENERATED_ASSETS="/game/generated-assets")
target_link_libraries(platform PUBLIC web_imgui web_sqlite web_stb
    ${DEPS}/lib/libSDL2.a ${DEPS}/lib/libBulletDynamics.a ${DEPS}/lib/libBulletCollision.a
    ${DEPS}/lib/libLinearMath.a)
include(${CMAKE_CURRENT_LIST_DIR}/shaders.cmake)
set_source_files_properties(src/platform/app/CommandLine.cpp PROPERTIES
    COMPILE_DEFINITIONS TRUCKGAME_VERSION="${PROJECT_VERSION}")

# --- The game -----------------------------------------------------------------------------------
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
    src/game/*.cpp src/progress/*.cpp src/level/*.cpp src/truck/*.cpp src/world/*.cpp
    src/menus/*.cpp src/ads/*.cpp src/carrig/*.cpp src/aids/*.cpp)
add_library(game STATIC ${GAME_SOURCES})
target_link_libraries(game PUBLIC platform)
target_include_directories(game ${WEB_INCLUDES})
target_compile_options(game PRIVATE ${WEB_COMPILE})

add_executable(truckgame src/main.cpp)
# The page itself (truckgame.html) is made by cmake/web/site.py from cmake/web/page.html.
set_target_properties(truckgame PROPERTIES SUFFIX ".js")
target_link_libraries(truckgame PRIVATE game)
target_include_directories(truckgame ${WEB_INCLUDES})
target_compile_options(truckgame PRIVATE ${WEB_COMPILE})
target_compile_definitions(truckgame PRIVATE TRUCKGAME_SOURCE_DIR="/game")
set(WEB_PAGE ${CMAKE_CURRENT_LIST_DIR}/web)

# The two DejaVu fonts cut down to what the game can draw: Basic Latin, Latin-1 and Latin
# Extended-A (Turkish), general punctuation and the white square that stands in for every other
# character (the GUI's and the world text's glyph ranges), and the box of .notdef. No hinting: the
# fonts are rasterised by stb_truetype, which reads none. 1.4 MB -> about 0.1 MB.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(WEB_FONTS ${CMAKE_BINARY_DIR}/fonts)
set(WEB_FONT_CHARS "U+0020-007E,U+00A0-017F,U+2010-205E,U+25A1")
foreach(f DejaVuSans DejaVuSans-Bold)
    add_custom_command(OUTPUT ${WEB_FONTS}/${f}.ttf
        COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_FONTS}
        COMMAND ${PYFTSUBSET} /usr/share/fonts/truetype/dejavu/${f}.ttf
            --unicodes=${WEB_FONT_CHARS} --notdef-outline --no-hinting --layout-features=kern
            --output-file=${WEB_FONTS}/${f}.ttf
        DEPENDS /usr/share/fonts/truetype/dejavu/${f}.ttf
        COMMENT "Cutting ${f} down to the game's characters")
    list(APPEND WEB_FONT_FILES ${WEB_FONTS}/${f}.ttf)
endforeach()
add_custom_target(web_fonts DEPENDS ${WEB_FONT_FILES})
add_dependencies(truckgame web_fonts)

# The pictures recompressed without loss (optipng: the fewest channels and colours that hold them,
# a better deflate): 0.9 MB -> 0.5 MB, 0.24 MB less to download once brotli is done with the
# rest. stb_image reads every form it writes.
find_program(OPTIPNG optipng REQUIRED)
set(WEB_TEXTURES ${CMAKE_BINARY_DIR}/textures)
add_custom_command(OUTPUT ${WEB_TEXTURES}/stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_TEXTURES}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${TRUCKGAME_NATIVE_ASSETS}/textures ${WEB_TEXTURES}
    COMMAND sh -c "${OPTIPNG} -quiet -o2 -strip all '${WEB_TEXTURES}'/*.png"
    COMMAND ${CMAKE_COMMAND} -E touch ${WEB_TEXTURES}/stamp
    DEPENDS ${TRUCKGAME_NATIVE_ASSETS}/stamp
    COMMENT "Recompressing the pictures")
add_custom_target(web_textures DEPENDS ${WEB_TEXTURES}/stamp)
add_dependencies(truckgame web_textures)

# The config as the desktop's, without the placeholder promotion address: that one never answers,
# and the page would fetch it (and log the failure in the console) at every entry-page visit. A
# release's own config names its server.
file(READ ${CMAKE_SOURCE_DIR}/config/game.json WEB_CONFIG)
string(REGEX REPLACE "\"promotionConfigUrl\": *\"[^\"]*\"" "\"promotionConfigUrl\": \"\""
    WEB_CONFIG "${WEB_CONFIG}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/config/game.json CONTENT "${WEB_CONFIG}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/config/game.json)

# Only the browser's environment, no name section, the runtime's assertions off.
target_link_options(truckgame PRIVATE
    -fwasm-exceptions -O3 -sENVIRONMENT=web -sASSERTIONS=0
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sFETCH=1 -lidbfs.js -lopenal -sEXPORTED_RUNTIME_METHODS=ccall,cwrap
    "SHELL:--pre-js ${WEB_PAGE}/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/scenes@/game/scenes"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/config@/game/config"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/game/assets"
    # The pictures and sounds; not the desktop's menu icons (the page has its own).
    "SHELL:--preload-file ${WEB_TEXTURES}@/game/generated-assets/textures"
    "SHELL:--preload-file ${TRUCKGAME_NATIVE_ASSETS}/sounds@/game/generated-assets/sounds"
    "SHELL:--preload-file ${WEB_FONTS}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file ${WEB_FONTS}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
set_property(TARGET truckgame APPEND PROPERTY LINK_DEPENDS ${WEB_PAGE}/pre.js ${WEB_FONT_FILES}
    ${WEB_TEXTURES}/stamp)

# The site to serve: the page, the game's files, icons, manifest and service worker, each with
# brotli and gzip copies beside it (docs/manual.md has the server setup).
find_program(BROTLI brotli REQUIRED)
find_program(GZIP gzip REQUIRED)
find_program(PYTHON3 NAMES python3 REQUIRED)
set(WEB_SITE ${CMAKE_BINARY_DIR}/site)
add_custom_command(OUTPUT ${WEB_SITE}/stamp
    COMMAND ${PYTHON3} ${WEB_PAGE}/site.py --out ${WEB_SITE} --build ${CMAKE_BINARY_DIR}
        --page ${WEB_PAGE} --icons ${TRUCKGAME_NATIVE_ASSETS}/icon --brotli ${BROTLI} --gzip ${GZIP}
    COMMAND ${CMAKE_COMMAND} -E touch ${WEB_SITE}/stamp
    DEPENDS truckgame ${WEB_PAGE}/site.py ${WEB_PAGE}/page.html ${WEB_PAGE}/service-worker.js
        ${WEB_PAGE}/manifest.webmanifest
    COMMENT "Making the site: page, service worker, compressed copies")
add_custom_target(web_site ALL DEPENDS ${WEB_SITE}/stamp)
