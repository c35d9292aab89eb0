#pragma once
// OpenGL for the renderer: desktop and phone contexts through libepoxy, the browser's WebGL2
// through emscripten's OpenGL ES 3 headers. The renderer uses only what OpenGL ES 3.0 has.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
