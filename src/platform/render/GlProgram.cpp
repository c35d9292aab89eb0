/*
 * Turns the text of a vertex and a fragment shader into one linked GL program. build compiles both
 * behind a version header, links them and keeps just the program's name, which use and uniform
 * read and the destructor deletes. All of it needs a current GL context, and a successful build
 * has to come before use and uniform.
 */
#include "platform/render/GlProgram.h"

#include "platform/render/Gl.h"

namespace pf {

namespace {
// The same shader text builds on desktop GL 3.3 and on GLES 3.0.
const char* header() {
#ifdef __EMSCRIPTEN__
    const bool desktop = false;  // WebGL2
#else
    const bool desktop = epoxy_is_desktop_gl();
#endif
    return desktop ? "#version 330 core\nprecision highp float;\n"
                   : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

GLuint compile(GLenum kind, const std::string& body, std::string& error) {
    // GLSL wants #version ahead of all other code, so the bodies bring none of their own. src
    // points into text, which must live until glShaderSource has copied it.
    const std::string text = std::string(header()) + body;
    const char* src = text.c_str();
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(const std::string& name, const std::string& vertex,
                      const std::string& fragment, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) {
        error = name + " vertex shader: " + error;
        return false;
    }
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        error = name + " fragment shader: " + error;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion and goes with the program, so both names can
    // be dropped here whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = name + " link: " + log;
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

void GlProgram::use() const {
    glUseProgram(program_);
}

// Gives -1 for a name the linked program does not use; glUniform calls ignore that location.
int GlProgram::uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

}  // namespace pf
