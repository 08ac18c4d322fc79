/*
 * Hands out 32-bit pictures whose pixel buffers come from one process-wide pool and go back to it.
 * image() asks take() for an idle buffer of exactly the needed byte count, or allocates one, and
 * wraps it in a QImage whose cleanup function giveBack() Qt calls when the last copy goes.
 * giveBack() keeps one idle buffer per byte count and evicts the oldest once the idle total passes
 * the cap. The mutex guards idle_ and idleBytes_, which always change together.
 */
#include "platform/RecycledPictures.h"

#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace gurnbox {
namespace {

class PictureBuffers {
public:
    static PictureBuffers& shared()
    {
        // Never destroyed: pictures may outlive every other static object.
        static auto* buffers = new PictureBuffers;
        return *buffers;
    }

    QImage image(QSize size, QImage::Format format)
    {
        // Only 32-bit formats pass, so each row is width * 4 bytes with no padding: a 4000 x 3000
        // picture takes 48,000,000 bytes.
        if (size.isEmpty() || QImage::toPixelFormat(format).bitsPerPixel() != 32)
            return {};
        const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
        Buffer* buffer = take(bytes);
        if (!buffer)
            return {};
        return QImage(buffer->data.get(), size.width(), size.height(), size.width() * 4, format,
                      &PictureBuffers::giveBack, buffer);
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
            // Only an exact byte match is reused: 1000 x 600 and 600 x 1000 share a buffer, but a
            // larger buffer is never handed out for a smaller picture.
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
        // With nothrow a failed allocation gives null instead of throwing, and image() then
        // returns a null picture.
        buffer->data.reset(new (std::nothrow) uchar[bytes]);
        buffer->bytes = bytes;
        return buffer->data ? buffer.release() : nullptr;
    }

    static void giveBack(void* info)
    {
        auto& self = shared();
        std::unique_ptr<Buffer> buffer(static_cast<Buffer*>(info));
        // Freed after the lock is let go: a full-size buffer takes a while.
        std::vector<std::unique_ptr<Buffer>> dropped;
        std::lock_guard lock(self.mutex_);
        // A second idle buffer of a size would only wait: pictures of one size
        // come and go one after the other.
        for (auto it = self.idle_.begin(); it != self.idle_.end(); ++it) {
            if ((*it)->bytes == buffer->bytes) {
                self.idleBytes_ -= (*it)->bytes;
                dropped.push_back(std::move(*it));
                self.idle_.erase(it);
                break;
            }
        }
        self.idleBytes_ += buffer->bytes;
        self.idle_.push_back(std::move(buffer));
        // The front holds the buffers idle longest, so they go first; the one just returned is at
        // the back and leaves only if it alone exceeds the cap.
        while (self.idleBytes_ > maxIdleBytes) {
            self.idleBytes_ -= self.idle_.front()->bytes;
            dropped.push_back(std::move(self.idle_.front()));
            self.idle_.pop_front();
        }
    }

    std::mutex mutex_;
    std::deque<std::unique_ptr<Buffer>> idle_;
    size_t idleBytes_ = 0;
};

} // namespace

QImage recycledPicture(QSize size, QImage::Format format)
{
    return PictureBuffers::shared().image(size, format);
}

} // namespace gurnbox
