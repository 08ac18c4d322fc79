#pragma once
#include <GLES2/gl2.h>

#include <QString>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gurnbox::gpu {

// A linked vertex + fragment shader pair. Processing thread only.
class GlProgram {
public:
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool isValid() const { return program_ != 0; }
    // Compiler and linker messages when it failed.
    const QString& log() const { return log_; }
    GLuint id() const { return program_; }
    GLint attribute(const char* name) const;
    GLint uniform(const char* name) const;
    void use() const;

private:
    GLuint program_ = 0;
    QString log_;
};

// Programs are shared by every filter made from the same two texts: a
// filter keeps its uniform values itself and loads them before each draw.
class ProgramCache {
public:
    std::shared_ptr<GlProgram> program(const std::string& vertexSource, const std::string& fragmentSource);
    void clear();
    // The vertex and fragment texts of every program made so far, failed
    // ones included: what the shader check hands to an offline compiler.
    std::vector<std::pair<std::string, std::string>> sources() const;

private:
    std::map<std::pair<std::string, std::string>, std::shared_ptr<GlProgram>> programs_;
};

} // namespace gurnbox::gpu
