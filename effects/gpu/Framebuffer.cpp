#include "effects/gpu/Framebuffer.h"

#include <deque>
#include <new>

#include "effects/gpu/GpuContext.h"
#include "platform/Log.h"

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

namespace {

// Read-back pictures are large and made again and again; a fresh allocation
// of one costs a page fault and a cleared page every 4 KiB, more than the
// read-back itself. Their buffers are therefore recycled: a picture hands
// its buffer back when its last copy goes, and a later read-back of the same
// size takes it up again. A bounded amount is kept idle.
class ReadBackBuffers {
public:
    static ReadBackBuffers& shared()
    {
        // Never destroyed: pictures may outlive every other static object.
        static auto* buffers = new ReadBackBuffers;
        return *buffers;
    }

    QImage image(QSize size)
    {
        const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
        Buffer* buffer = take(bytes);
        if (!buffer)
            return {};
        return QImage(buffer->data.get(), size.width(), size.height(), size.width() * 4, QImage::Format_RGBA8888,
                      &ReadBackBuffers::giveBack, buffer);
    }

private:
    struct Buffer {
        std::unique_ptr<uchar[]> data;
        size_t bytes = 0;
    };
    static constexpr size_t maxIdleBytes = 192u << 20;

    Buffer* take(size_t bytes)
    {
        {
            std::lock_guard lock(mutex_);
            for (auto it = idle_.begin(); it != idle_.end(); ++it) {
                if ((*it)->bytes == bytes) {
                    Buffer* buffer = it->release();
                    idle_.erase(it);
                    idleBytes_ -= bytes;
                    return buffer;
                }
            }
        }
        auto buffer = std::make_unique<Buffer>();
        buffer->data.reset(new (std::nothrow) uchar[bytes]);
        buffer->bytes = bytes;
        return buffer->data ? buffer.release() : nullptr;
    }

    static void giveBack(void* info)
    {
        auto& self = shared();
        std::unique_ptr<Buffer> buffer(static_cast<Buffer*>(info));
        std::lock_guard lock(self.mutex_);
        self.idleBytes_ += buffer->bytes;
        self.idle_.push_back(std::move(buffer));
        while (self.idleBytes_ > maxIdleBytes) {
            self.idleBytes_ -= self.idle_.front()->bytes;
            self.idle_.pop_front();
        }
    }

    std::mutex mutex_;
    std::deque<std::unique_ptr<Buffer>> idle_;
    size_t idleBytes_ = 0;
};

} // namespace

QImage Framebuffer::read() const
{
    if (!fbo_ || size_.isEmpty())
        return {};
    QImage image = ReadBackBuffers::shared().image(size_);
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
    static constexpr size_t maxIdleBytes = 384u << 20;

    void giveBack(Framebuffer* framebuffer)
    {
        const size_t bytes = size_t(framebuffer->size().width()) * framebuffer->size().height() * 4;
        idle.emplace_back(framebuffer);
        idleBytes += bytes;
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
    std::weak_ptr<State> weakState = state_;
    auto deleter = [weakState](Framebuffer* framebuffer) {
        auto& context = GpuContext::shared();
        auto giveBack = [weakState, framebuffer] {
            if (auto state = weakState.lock())
                state->giveBack(framebuffer);
            else
                delete framebuffer;
        };
        if (context.isProcessingThread())
            giveBack();
        else
            context.runAsync(giveBack);
    };
    for (auto it = state_->idle.begin(); it != state_->idle.end(); ++it) {
        if ((*it)->size() == size && (*it)->isRenderTarget() == renderTarget) {
            Framebuffer* framebuffer = it->release();
            framebuffer->setPersistent(false);
            state_->idle.erase(it);
            state_->idleBytes -= size_t(size.width()) * size.height() * 4;
            return FramebufferPtr(framebuffer, deleter);
        }
    }
    ++created_;
    return FramebufferPtr(new Framebuffer(size, renderTarget), deleter);
}

size_t FramebufferPool::idleCount() const
{
    return state_->idle.size();
}

void FramebufferPool::purge()
{
    state_->idle.clear();
    state_->idleBytes = 0;
}

} // namespace gurnbox::gpu
