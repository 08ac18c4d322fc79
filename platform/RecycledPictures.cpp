#include "platform/RecycledPictures.h"

#include <deque>
#include <memory>
#include <mutex>
#include <new>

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

    QImage image(QSize size)
    {
        if (size.isEmpty())
            return {};
        const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
        Buffer* buffer = take(bytes);
        if (!buffer)
            return {};
        return QImage(buffer->data.get(), size.width(), size.height(), size.width() * 4, QImage::Format_RGBA8888,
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

QImage recycledRgbaPicture(QSize size)
{
    return PictureBuffers::shared().image(size);
}

} // namespace gurnbox
