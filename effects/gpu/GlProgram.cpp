/*
 * Compiles a vertex and a fragment shader from source text and links them into one GL program,
 * keeping the compiler and linker messages in log_; when either step fails the program id stays 0,
 * so isValid() is false and attribute() and uniform() return -1. ProgramCache keys programs by the
 * exact pair of texts and hands out shared pointers, so filters built from identical texts share
 * one program, and a pair that failed is stored and returned as well.
 */
#include "effects/gpu/GlProgram.h"

#include <vector>

#include "platform/Log.h"

namespace gurnbox::gpu {
namespace {

// Returns the shader id, or 0 after appending the trimmed info log to log and deleting the shader.
GLuint compile(GLenum type, const std::string& source, QString& log)
{
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one byte, so even a zero-length log comes back as an empty terminated string.
        std::vector<char> buffer(size_t(std::max(length, 1)));
        glGetShaderInfoLog(shader, GLsizei(buffer.size()), nullptr, buffer.data());
        log += QString::fromUtf8(buffer.data()).trimmed();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource)
{
    // Both stages are compiled even when the first fails, so log_ collects the messages of both.
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, log_);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, log_);
    if (!vertex || !fragment) {
        if (vertex)
            glDeleteShader(vertex);
        if (fragment)
            glDeleteShader(fragment);
        // A copy has its newlines turned to spaces so the message fits one log line, while log_
        // keeps them.
        logProblem(lcGpu, QStringLiteral("Shader compile failed: %1").arg(QString(log_).replace('\n', ' ')));
        return;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Fixed attribute slots, so a draw never depends on the linker's choice.
    glBindAttribLocation(program_, 0, "position");
    glBindAttribLocation(program_, 1, "inputTextureCoordinate");
    glBindAttribLocation(program_, 2, "inputTextureCoordinate2");
    // Attribute bindings take effect only at link time, so they must come before this call.
    glLinkProgram(program_);
    // Shaders already attached are only flagged for deletion here and are freed together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> buffer(size_t(std::max(length, 1)));
        glGetProgramInfoLog(program_, GLsizei(buffer.size()), nullptr, buffer.data());
        log_ += QString::fromUtf8(buffer.data()).trimmed();
        logProblem(lcGpu, QStringLiteral("Shader link failed: %1").arg(QString(log_).replace('\n', ' ')));
        glDeleteProgram(program_);
        // Zero marks the object invalid and stops the destructor from deleting the program a
        // second time.
        program_ = 0;
    }
}

GlProgram::~GlProgram()
{
    if (program_)
        glDeleteProgram(program_);
}

GLint GlProgram::attribute(const char* name) const
{
    return program_ ? glGetAttribLocation(program_, name) : -1;
}

GLint GlProgram::uniform(const char* name) const
{
    return program_ ? glGetUniformLocation(program_, name) : -1;
}

void GlProgram::use() const
{
    glUseProgram(program_);
}

std::shared_ptr<GlProgram> ProgramCache::program(const std::string& vertexSource, const std::string& fragmentSource)
{
    auto key = std::make_pair(vertexSource, fragmentSource);
    auto found = programs_.find(key);
    if (found != programs_.end())
        return found->second;
    // A failed program is cached too, so the same broken pair is not compiled again; callers must
    // check isValid().
    auto program = std::make_shared<GlProgram>(vertexSource, fragmentSource);
    programs_.emplace(std::move(key), program);
    return program;
}

void ProgramCache::clear()
{
    // Drops only the cache's references; a program a filter still holds lives until that filter
    // lets go of it.
    programs_.clear();
}

std::vector<std::pair<std::string, std::string>> ProgramCache::sources() const
{
    // Map order: sorted by vertex text, then by fragment text.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& entry : programs_)
        texts.push_back(entry.first);
    return texts;
}

} // namespace gurnbox::gpu
