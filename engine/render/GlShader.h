#pragma once
#include <string>

namespace eng {

// A linked GL program from vertex and fragment source. Compile or link errors are logged with
// the driver's message, and the program is then 0 (drawing with it draws nothing).
class GlShader {
public:
    GlShader() = default;
    GlShader(const std::string& vertexSource, const std::string& fragmentSource);
    ~GlShader();
    GlShader(GlShader&& o) noexcept;
    GlShader& operator=(GlShader&& o) noexcept;
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    unsigned program() const { return program_; }
    bool valid() const { return program_ != 0; }
    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

} // namespace eng
