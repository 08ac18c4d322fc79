#pragma once
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/Outcome.h"

namespace gurnbox::gpu {

class ProgramCache;
class FramebufferPool;

// The framework's single serial processing queue: one thread that owns the
// OpenGL ES 2 context and runs every GL call.
//
// The context is made headless through EGL: the surfaceless Mesa platform
// first (llvmpipe without a GPU, the device's driver with one), then the EGL
// device platform, then the default display. GURNBOX_EGL_PLATFORM=surfaceless
// or =device pins one of the first two.
class GpuContext {
public:
    static GpuContext& shared();

    // Whether the context was made, or why not.
    const Outcome<void>& availability() const { return availability_; }
    bool isAvailable() const { return availability_.ok(); }
    // "vendor / renderer / version" of the GL implementation in use.
    QString description() const { return description_; }
    int maxTextureSize() const { return maxTextureSize_; }

    // Runs work on the processing thread and waits for it; runs it inline
    // when called from that thread.
    void runSync(const std::function<void()>& work);
    // Queues work without waiting.
    void runAsync(std::function<void()> work);
    bool isProcessingThread() const;

    // Processing thread only.
    ProgramCache& programs();
    FramebufferPool& framebuffers();

private:
    GpuContext();
    void threadMain();
    Outcome<void> createContext();

    std::thread thread_;
    std::thread::id threadId_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> work_;
    Outcome<void> availability_;
    QString description_;
    int maxTextureSize_ = 0;
    std::unique_ptr<ProgramCache> programs_;
    std::unique_ptr<FramebufferPool> framebuffers_;
};

} // namespace gurnbox::gpu
