/*
 * Wraps a GL texture, optionally with a framebuffer object, and recycles both through a pool.
 * fetch hands out shared pointers whose deleter returns the framebuffer to the idle queue on the
 * processing thread, or deletes it once the pool is gone; the queue drops its oldest entries when
 * its byte total passes the cap.
 */
#include "effects/gpu/Framebuffer.h"

#include <deque>

#include "effects/gpu/GpuContext.h"
#include "platform/Log.h"
#include "platform/RecycledPictures.h"

namespace gurnbox::gpu {

Framebuffer::Framebuffer(QSize size, bool renderTarget) : size_(size)
{
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (renderTarget) {
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            logProblem(lcGpu, QStringLiteral("Framebuffer %1x%2 incomplete").arg(size.width()).arg(size.height()));
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

Framebuffer::~Framebuffer()
{
    if (fbo_)
        glDeleteFramebuffers(1, &fbo_);
    if (texture_)
        glDeleteTextures(1, &texture_);
}

void Framebuffer::activate() const
{
    // For a texture-only framebuffer fbo_ is 0, which binds the default framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_.width(), size_.height());
}

void Framebuffer::upload(const QImage& rgba)
{
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Qt pads scanlines to 4 bytes, which RGBA rows already are.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rgba.width(), rgba.height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.constBits());
    glBindTexture(GL_TEXTURE_2D, 0);
}

QImage Framebuffer::read() const
{
    // Only render targets are read back; an empty size or a failed image gives a null image.
    if (!fbo_ || size_.isEmpty())
        return {};
    QImage image = recycledPicture(size_);
    if (image.isNull())
        return {};
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glReadPixels(0, 0, size_.width(), size_.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    return image;
}

// Idle framebuffers, kept on the processing thread only.
struct FramebufferPool::State {
    std::deque<std::unique_ptr<Framebuffer>> idle;
    size_t idleBytes = 0;
    // 384u << 20 is 384 MiB of idle pixels at 4 bytes each.
    static constexpr size_t maxIdleBytes = 384u << 20;

    void giveBack(Framebuffer* framebuffer)
    {
        // Each pixel counts 4 bytes: a 1920x1080 framebuffer adds 8,294,400.
        const size_t bytes = size_t(framebuffer->size().width()) * framebuffer->size().height() * 4;
        idle.emplace_back(framebuffer);
        idleBytes += bytes;
        // The oldest entries go first; one that alone exceeds the cap empties the whole queue,
        // itself included.
        while (idleBytes > maxIdleBytes && !idle.empty()) {
            const QSize s = idle.front()->size();
            idleBytes -= size_t(s.width()) * s.height() * 4;
            idle.pop_front();
        }
    }
};

FramebufferPool::FramebufferPool() : state_(std::make_shared<State>()) {}
FramebufferPool::~FramebufferPool() = default;

FramebufferPtr FramebufferPool::fetch(QSize size, bool renderTarget)
{
    // The deleter holds only a weak reference, so handed-out framebuffers never keep the pool's
    // state alive.
    std::weak_ptr<State> weakState = state_;
    auto deleter = [weakState](Framebuffer* framebuffer) {
        auto& context = GpuContext::shared();
        auto giveBack = [weakState, framebuffer] {
            if (auto state = weakState.lock())
                state->giveBack(framebuffer);
            else
                delete framebuffer;
        };
        // Returns run on the processing thread, which owns the idle queue and the GL objects; a
        // release on another thread is queued there.
        if (context.isProcessingThread())
            giveBack();
        else
            context.runAsync(giveBack);
    };
    for (auto it = state_->idle.begin(); it != state_->idle.end(); ++it) {
        if ((*it)->size() == size && (*it)->isRenderTarget() == renderTarget) {
            Framebuffer* framebuffer = it->release();
            // A reused framebuffer starts non-persistent, whatever its last holder set.
            framebuffer->setPersistent(false);
            state_->idle.erase(it);
            state_->idleBytes -= size_t(size.width()) * size.height() * 4;
            return FramebufferPtr(framebuffer, deleter);
        }
    }
    ++created_;
    return FramebufferPtr(new Framebuffer(size, renderTarget), deleter);
}

void FramebufferPool::prepare(QSize size, bool renderTarget)
{
    if (size.isEmpty())
        return;
    ++created_;
    // Goes straight to the idle queue, so it counts against the cap and can be evicted before a
    // fetch.
    state_->giveBack(new Framebuffer(size, renderTarget));
}

size_t FramebufferPool::idleCount() const
{
    return state_->idle.size();
}

void FramebufferPool::purge()
{
    // Clearing destroys the idle framebuffers and their GL objects; handed-out ones are
    // unaffected.
    state_->idle.clear();
    state_->idleBytes = 0;
}

} // namespace gurnbox::gpu
