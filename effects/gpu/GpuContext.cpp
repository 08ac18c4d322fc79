/*
 * Creates a headless OpenGL ES 2 context through EGL on a dedicated thread, which then runs queued
 * closures one at a time, in the order they were queued, for the life of the process. The
 * constructor starts that thread and blocks until context creation has finished, so availability_,
 * description_, maxTextureSize_ and threadId_ are set before shared() returns. runAsync appends to
 * the mutex-guarded deque and wakes the thread; runSync goes through the same queue and waits for
 * the result. The program cache and framebuffer pool exist only when creation succeeded.
 */
#include "effects/gpu/GpuContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>
#include <future>

#include "effects/gpu/Framebuffer.h"
#include "effects/gpu/GlProgram.h"
#include "platform/Log.h"

namespace gurnbox::gpu {
namespace {

// Whole-word search in a space-separated list: for "EGL_EXT_platform" in "EGL_EXT_platform_device
// EGL_EXT_platform", the first hit is skipped because '_' follows it, and the second matches
// because a space precedes it and '\0' follows it.
bool hasExtension(const char* list, const char* name)
{
    if (!list)
        return false;
    const size_t length = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + length, name))
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0'))
            return true;
    return false;
}

// Gives EGL_NO_DISPLAY unless both the entry point and the client extension are present.
EGLDisplay surfacelessDisplay(PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay, const char* clientExtensions)
{
    if (!getPlatformDisplay || !hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
        return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

// Takes the first of at most eight devices the query reports.
EGLDisplay deviceDisplay(PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay, const char* clientExtensions)
{
    if (!getPlatformDisplay || !hasExtension(clientExtensions, "EGL_EXT_platform_device"))
        return EGL_NO_DISPLAY;
    auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    if (!queryDevices)
        return EGL_NO_DISPLAY;
    EGLDeviceEXT devices[8];
    EGLint count = 0;
    if (!queryDevices(8, devices, &count) || count == 0)
        return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[0], nullptr);
}

} // namespace

GpuContext& GpuContext::shared()
{
    // Never destroyed: effects and framebuffers held by other static objects
    // may still be released while the process exits.
    static GpuContext* context = new GpuContext();
    return *context;
}

GpuContext::GpuContext()
{
    std::promise<void> ready;
    auto started = ready.get_future();
    // Capturing ready by reference holds because the constructor waits on started and the thread
    // does not touch ready after set_value.
    thread_ = std::thread([this, &ready] {
        // Set before ready is signalled, so isProcessingThread() answers correctly as soon as the
        // constructor returns.
        threadId_ = std::this_thread::get_id();
        availability_ = createContext();
        ready.set_value();
        threadMain();
    });
    thread_.detach();
    started.wait();
    // The thread keeps serving the queue after a failure; programs() and framebuffers() are only
    // usable when isAvailable() is true.
    if (!availability_)
        logLine(lcGpu, QStringLiteral("GPU unavailable: %1").arg(availability_.error()));
}

Outcome<void> GpuContext::createContext()
{
    // Querying with EGL_NO_DISPLAY gives the client extensions; a null result is handled by
    // hasExtension.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // Empty tries all three in order; "surfaceless" or "device" tries only that one, since the
    // default display is reached only when nothing is pinned; any other value finds no display and
    // fails.
    const QByteArray pinned = qgetenv("GURNBOX_EGL_PLATFORM");

    EGLDisplay display = EGL_NO_DISPLAY;
    if (pinned.isEmpty() || pinned == "surfaceless")
        display = surfacelessDisplay(getPlatformDisplay, clientExtensions);
    if (display == EGL_NO_DISPLAY && (pinned.isEmpty() || pinned == "device"))
        display = deviceDisplay(getPlatformDisplay, clientExtensions);
    if (display == EGL_NO_DISPLAY && pinned.isEmpty())
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY)
        return Failure(QStringLiteral("no EGL display"));
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor))
        return Failure(QStringLiteral("eglInitialize failed (0x%1)").arg(eglGetError(), 0, 16));
    eglBindAPI(EGL_OPENGL_ES_API);

    // No window and no pbuffer: everything renders into framebuffer objects,
    // so the config needs no surface type at all (the surfaceless platform
    // offers no other).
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
    EGLint configs = 0;
    // Only the first matching config is taken.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs == 0)
        return Failure(QStringLiteral("no EGL config for OpenGL ES 2"));
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT)
        return Failure(QStringLiteral("eglCreateContext failed (0x%1)").arg(eglGetError(), 0, 16));
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        return Failure(QStringLiteral("eglMakeCurrent without a surface failed (0x%1)").arg(eglGetError(), 0, 16));
    description_ = QStringLiteral("%1 / %2 / %3")
                       .arg(reinterpret_cast<const char*>(glGetString(GL_VENDOR)),
                            reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    // Rows are taken as 4-byte aligned, which RGBA8 rows of any width are.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // Created last, so they exist only when every earlier step succeeded.
    programs_ = std::make_unique<ProgramCache>();
    framebuffers_ = std::make_unique<FramebufferPool>();
    return {};
}

void GpuContext::threadMain()
{
    for (;;) {
        std::function<void()> next;
        {
            std::unique_lock lock(mutex_);
            // The predicate guards against spurious wake-ups; an empty queue keeps the thread
            // asleep.
            wake_.wait(lock, [this] { return !work_.empty(); });
            next = std::move(work_.front());
            work_.pop_front();
        }
        // Runs outside the lock, so work may call runAsync without deadlocking.
        next();
    }
}

bool GpuContext::isProcessingThread() const
{
    return std::this_thread::get_id() == threadId_;
}

void GpuContext::runSync(const std::function<void()>& work)
{
    // Queuing and waiting here would block the very thread that has to run the work, so it runs
    // inline instead.
    if (isProcessingThread()) {
        work();
        return;
    }
    std::promise<void> done;
    auto finished = done.get_future();
    // The references stay valid because this call blocks on finished.get() until the closure has
    // set done.
    runAsync([&work, &done] {
        try {
            work();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    });
    // Rethrows in the caller any exception the work threw.
    finished.get();
}

void GpuContext::runAsync(std::function<void()> work)
{
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    // Notifies after the lock is released, so the woken thread does not block on the mutex at
    // once.
    wake_.notify_one();
}

ProgramCache& GpuContext::programs()
{
    return *programs_;
}

FramebufferPool& GpuContext::framebuffers()
{
    return *framebuffers_;
}

} // namespace gurnbox::gpu
