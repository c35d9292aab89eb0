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

# Header-only libraries: links to the -dev packages' folders (all of /usr/include would bring the
# host's C library headers in), plus the C++20 <coroutine> that emscripten's libc++ lacks.
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/headers)
file(MAKE_DIRECTORY ${WEB_HEADERS})
foreach(d nlohmann glm stb)
    file(CREATE_LINK /usr/include/${d} ${WEB_HEADERS}/${d} SYMBOLIC)
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/web/coroutine ${WEB_HEADERS}/coroutine COPYONLY)

# The <coroutine> shim below names std::experimental's traits, which clang 14 marks deprecated.
set(WEB_COMPILE -fexceptions -Wall -Wextra -Wno-unused-parameter -Wno-deprecated-experimental-coroutine)
set(WEB_INCLUDES SYSTEM PRIVATE ${WEB_HEADERS} ${WEB_HEADERS}/stb ${DEPS}/include ${DEPS}/include/SDL2
    ${DEPS}/src/bullet ${DEPS}/src/imgui ${DEPS}/src/sqlite)

# --- Libraries built from their sources -----------------------------------------------------------
add_library(web_imgui STATIC ${DEPS}/src/imgui/imgui.cpp ${DEPS}/src/imgui/imgui_draw.cpp
    ${DEPS}/src/imgui/imgui_tables.cpp ${DEPS}/src/imgui/imgui_widgets.cpp)
target_include_directories(web_imgui SYSTEM PUBLIC ${DEPS}/src/imgui)
add_library(web_sqlite STATIC ${DEPS}/src/sqlite/sqlite3.c)
# One thread, no WAL (no shared memory in the browser's file system).
target_compile_definitions(web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_WAL=1
    SQLITE_OMIT_LOAD_EXTENSION=1)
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
set_target_properties(truckgame PROPERTIES SUFFIX ".html")
target_link_libraries(truckgame PRIVATE game)
target_include_directories(truckgame ${WEB_INCLUDES})
target_compile_options(truckgame PRIVATE ${WEB_COMPILE})
target_compile_definitions(truckgame PRIVATE TRUCKGAME_SOURCE_DIR="/game")
set(WEB_PAGE ${CMAKE_CURRENT_LIST_DIR}/web)
target_link_options(truckgame PRIVATE
    -fexceptions -sDISABLE_EXCEPTION_CATCHING=0
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sFETCH=1 -lidbfs.js -lopenal -sEXPORTED_RUNTIME_METHODS=ccall,cwrap
    -sMINIFY_HTML=0  # emscripten 3.1.6 calls its HTML minifier wrongly
    "SHELL:--shell-file ${WEB_PAGE}/shell.html" "SHELL:--pre-js ${WEB_PAGE}/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/scenes@/game/scenes"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/config@/game/config"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/game/assets"
    "SHELL:--preload-file ${TRUCKGAME_NATIVE_ASSETS}@/game/generated-assets"
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
set_property(TARGET truckgame APPEND PROPERTY LINK_DEPENDS ${WEB_PAGE}/shell.html ${WEB_PAGE}/pre.js)
