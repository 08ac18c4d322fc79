#pragma once
#include <GLES2/gl2.h>

#include <QImage>
#include <QSize>
#include <memory>
#include <mutex>
#include <vector>

namespace gurnbox::gpu {

// A texture, and for render targets the framebuffer object drawing into it.
// RGBA, linear filtering, clamped to the edge. Processing thread only.
class Framebuffer {
public:
    Framebuffer(QSize size, bool renderTarget);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    QSize size() const { return size_; }
    GLuint texture() const { return texture_; }
    bool isRenderTarget() const { return fbo_ != 0; }
    // A still picture's texture: valid for every later frame, unlike a
    // rendered frame or a camera frame, which must arrive anew each cycle.
    bool isPersistent() const { return persistent_; }
    void setPersistent(bool persistent) { persistent_ = persistent; }
    // Binds the framebuffer object and sets the viewport to its size.
    void activate() const;
    // Replaces the texture's pixels (RGBA8888, rows top first).
    void upload(const QImage& rgba);
    // Reads the pixels back (RGBA8888, image row 0 first).
    QImage read() const;

private:
    QSize size_;
    GLuint texture_ = 0;
    GLuint fbo_ = 0;
    bool persistent_ = false;
};

using FramebufferPtr = std::shared_ptr<Framebuffer>;

// Framebuffers are recycled: a node that needs a target of a given size takes
// one from here, and it comes back when the last holder lets go. A bounded
// amount of idle memory is kept.
class FramebufferPool {
public:
    FramebufferPool();
    ~FramebufferPool();
    FramebufferPtr fetch(QSize size, bool renderTarget = true);
    // Makes one ahead of need, kept idle for the next fetch of its size and
    // kind. Creating a full-size one costs about as much as drawing into it
    // (the driver clears its memory), so it pays to do it while the caller
    // still decodes the picture.
    void prepare(QSize size, bool renderTarget);
    // Idle framebuffers kept for reuse.
    size_t idleCount() const;
    size_t createdCount() const { return created_; }
    void purge();

private:
    struct State;
    std::shared_ptr<State> state_;
    size_t created_ = 0;
};

} // namespace gurnbox::gpu
