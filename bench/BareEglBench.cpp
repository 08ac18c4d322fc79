// The floor under every GPU figure: a bare EGL program with no framework —
// upload a 12-megapixel picture, draw it once through a copy shader into a
// framebuffer object, glFinish, read it back into a buffer it keeps — next
// to the framework's pass-through (NormalEffect filtering the same still)
// in the same run.
//
// Each iteration runs the bare round trip and the framework's back to back,
// so both see the same load on a shared machine. The reported time is the
// framework's; the counters give the bare steps in milliseconds and the
// framework's whole time over the bare whole.
#include <benchmark/benchmark.h>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <vector>

#include "bench/BenchImages.h"
#include "bench/BenchTiming.h"
#include "effects/distortions/NormalEffect.h"

using namespace gurnbox;

namespace {

using bench::haveGpu;
using bench::seconds;

// Passes each corner through unchanged and hands its texture coordinate to the fragment stage;
// link binds position to attribute 0 and coordinate to attribute 1.
const char* const vertexText = R"(
attribute vec4 position;
attribute vec2 coordinate;
varying highp vec2 texel;
void main() { gl_Position = position; texel = coordinate; }
)";
// The precision line is needed because an OpenGL ES 2 fragment shader has no default float
// precision; each output pixel is the source texel at the same place.
const char* const copyText = R"(
precision highp float;
varying highp vec2 texel;
uniform sampler2D picture;
void main() { gl_FragColor = texture2D(picture, texel); }
)";

// One surfaceless OpenGL ES 2 context current on the calling thread, with a
// copy program, a source texture and a render target of the picture's size.
class BareCopy {
public:
    // pixels_ holds the whole read-back at 4 bytes a pixel, sized once so no read-back pays for an
    // allocation: 4000 × 3000 gives 48,000,000 bytes. Every early return below leaves ready_
    // false, which makes the benchmark skip.
    explicit BareCopy(QSize size) : size_(size), pixels_(size_t(size.width()) * size.height() * 4)
    {
        // eglGetPlatformDisplayEXT is an extension entry point, so it is looked up at run time;
        // without it no context is made.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay)
            return;
        // The Mesa surfaceless platform gives a display with no window system behind it.
        display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr))
            return;
        eglBindAPI(EGL_OPENGL_ES_API);
        // A surface type of 0 asks for a config that needs no window or pbuffer, matching the
        // surfaceless context; only 8-bit red, green and blue are required.
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                           0,
                                           EGL_RENDERABLE_TYPE,
                                           EGL_OPENGL_ES2_BIT,
                                           EGL_RED_SIZE,
                                           8,
                                           EGL_GREEN_SIZE,
                                           8,
                                           EGL_BLUE_SIZE,
                                           8,
                                           EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        if (!eglChooseConfig(display_, configAttributes, &config, 1, &count) || count == 0)
            return;
        const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
        // With no draw or read surface, every later GL call in this object relies on this context
        // staying current on the thread that built it.
        if (context_ == EGL_NO_CONTEXT || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
            return;
        program_ = link();
        // textures_[0] is the source and textures_[1] the render target; both get full-size
        // storage now with no data, so run only fills the source with glTexSubImage2D and never
        // reallocates.
        glGenTextures(2, textures_);
        for (GLuint texture : textures_) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures_[1], 0);
        // ready_ needs both a linked program (link returns 0 on any failure) and a complete
        // framebuffer.
        ready_ = program_ && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    // Without a context nothing was created; otherwise the GL objects are deleted while the
    // context is still current, and only then is it released and destroyed.
    ~BareCopy()
    {
        if (context_ == EGL_NO_CONTEXT)
            return;
        glDeleteFramebuffers(1, &fbo_);
        glDeleteTextures(2, textures_);
        glDeleteProgram(program_);
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }

    bool ready() const { return ready_; }

    // Each step's wall time in seconds, as measured by bench::seconds.
    struct Steps {
        double upload = 0, draw = 0, readBack = 0;
    };

    // rgba must be RGBA8888 of exactly size_, rows packed without padding: its bits are read as
    // width × height × 4 bytes. bench::still12MP meets this, 4000 pixels making 16,000-byte rows.
    Steps run(const QImage& rgba)
    {
        Steps steps;
        steps.upload = seconds([&] {
            glBindTexture(GL_TEXTURE_2D, textures_[0]);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_.width(), size_.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            rgba.constBits());
        });
        steps.draw = seconds([&] {
            // Two triangles covering the whole target, with texture coordinates 0 to 1 mapping the
            // whole picture onto it; the arrays are client memory, which ES 2 allows without a
            // buffer object.
            static const GLfloat corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
            static const GLfloat coordinates[] = {0, 0, 1, 0, 0, 1, 1, 1};
            glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
            glViewport(0, 0, size_.width(), size_.height());
            glUseProgram(program_);
            // The sampler is set to texture unit 0, which the next two lines make hold the source.
            glUniform1i(glGetUniformLocation(program_, "picture"), 0);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, textures_[0]);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, coordinates);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            // glFinish makes the draw time include the GPU's work, not just handing the commands
            // over.
            glFinish();
        });
        // Reads from the framebuffer bound in the draw step, into the buffer sized in the
        // constructor.
        steps.readBack = seconds(
            [&] { glReadPixels(0, 0, size_.width(), size_.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data()); });
        return steps;
    }

private:
    static GLuint compile(GLenum type, const char* text)
    {
        GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        GLint ok = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        return ok ? shader : 0;
    }

    static GLuint link()
    {
        GLuint vertex = compile(GL_VERTEX_SHADER, vertexText);
        GLuint fragment = compile(GL_FRAGMENT_SHADER, copyText);
        if (!vertex || !fragment)
            return 0;
        GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        // Attribute locations must be bound before linking to take effect; run relies on 0 and 1.
        glBindAttribLocation(program, 0, "position");
        glBindAttribLocation(program, 1, "coordinate");
        glLinkProgram(program);
        // The program keeps its attached shaders until it is deleted, so they can be flagged for
        // deletion here.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        return ok ? program : 0;
    }

    QSize size_;
    std::vector<uchar> pixels_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    GLuint program_ = 0;
    GLuint textures_[2] = {0, 0};
    GLuint fbo_ = 0;
    bool ready_ = false;
};

// Each of the state's iterations runs the bare round trip, then the framework's, on the same
// still; only the framework's time goes to SetIterationTime. Bare counters are per-iteration
// means; for example 60 ms of bare upload over 6 iterations reports 10, and 300 ms of framework
// against 120 ms of bare whole gives a ratio of 2.5.
void passThroughAgainstBareEgl(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    const QImage& image = bench::still12MP();
    // Built once outside the loop so the conversion to EffectImage is never timed.
    const EffectImage picture(image);
    BareCopy bare(image.size());
    if (!bare.ready()) {
        state.SkipWithError("no bare EGL context");
        return;
    }
    auto normal = std::make_shared<NormalEffect>();
    BareCopy::Steps bareTotal;
    double frameworkTotal = 0;
    for (auto _ : state) {
        const auto steps = bare.run(image);
        bareTotal.upload += steps.upload;
        bareTotal.draw += steps.draw;
        bareTotal.readBack += steps.readBack;
        // DoNotOptimize keeps the filtered picture from being optimised away.
        const double s = seconds([&] { benchmark::DoNotOptimize(normal->imageByFilteringImage(picture)); });
        frameworkTotal += s;
        state.SetIterationTime(s);
    }
    const double n = double(state.iterations());
    const double bareWhole = bareTotal.upload + bareTotal.draw + bareTotal.readBack;
    state.counters["bare_upload_ms"] = 1000 * bareTotal.upload / n;
    state.counters["bare_draw_ms"] = 1000 * bareTotal.draw / n;
    state.counters["bare_readback_ms"] = 1000 * bareTotal.readBack / n;
    state.counters["bare_whole_ms"] = 1000 * bareWhole / n;
    state.counters["ratio_to_bare_egl"] = frameworkTotal / bareWhole;
}

// Runs during static initialisation, before main calls RunSpecifiedBenchmarks.
const bool registered = [] {
    benchmark::RegisterBenchmark("PassThrough12MPVsBareEGL", passThroughAgainstBareEgl)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(6);
    return true;
}();

} // namespace
