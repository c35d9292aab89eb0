#pragma once
// A linked GLSL program. Shaders are written once in GLSL ES 3.00 style; the header line is added
// here ("#version 330 core" on desktop GL) so the same text also builds on a phone's GLES 3.

#include <cstdint>
#include <string>

namespace pf {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; on failure returns false with the compiler's log in `error`.
    bool build(const std::string& name, const std::string& vertex, const std::string& fragment,
               std::string& error);
    void use() const;
    int uniform(const char* name) const;
    uint32_t id() const { return program_; }

  private:
    uint32_t program_ = 0;
};

}  // namespace pf
