/*
 * Builds a GL program from two source texts and owns its handle. The constructor compiles both
 * stages, links them and stores the program only when all of it succeeded, so a failure leaves the
 * handle 0. Moves hand the handle over, and a GL context must be current for construction, use and
 * destruction.
 */
#include "engine/render/GlShader.h"

#include <epoxy/gl.h>

#include <utility>

#include "engine/core/Log.h"

namespace eng {

namespace {
GLuint Compile(GLenum type, const std::string& src) {
    GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("Shader does not compile: ") + log, LogAudience::Player);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
} // namespace

GlShader::GlShader(const std::string& vs, const std::string& fs) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    if (!v || !f) {
        // One stage may have compiled though the other failed, and it would leak here.
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // While attached, the shaders are only marked for deletion; GL frees them along with the
    // program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error(std::string("Shader does not link: ") + log, LogAudience::Player);
        glDeleteProgram(p);
        return;
    }
    program_ = p;
}

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

// Zeroing the source keeps its destructor from deleting the program now owned here.
GlShader::GlShader(GlShader&& o) noexcept : program_(std::exchange(o.program_, 0)) {}

GlShader& GlShader::operator=(GlShader&& o) noexcept {
    // Without this check a self-move would delete the program and keep its dead handle.
    if (this != &o) {
        if (program_) glDeleteProgram(program_);
        program_ = std::exchange(o.program_, 0);
    }
    return *this;
}

void GlShader::Use() const {
    glUseProgram(program_);
}

int GlShader::Uniform(const char* name) const {
    // GL gives -1 for a name that is not an active uniform.
    return glGetUniformLocation(program_, name);
}

} // namespace eng
