#pragma once
#include <memory>

namespace gurnbox {

struct ImageEditTransfer;

// The handle of a started image edit. Cancelling aborts the transfer; the
// edit's completion then runs (once) with the cancellation error. Cancelling
// a finished edit does nothing.
class ImageEditTask {
public:
    explicit ImageEditTask(std::shared_ptr<ImageEditTransfer> transfer) : transfer_(std::move(transfer)) {}
    void cancel();
    // True once the completion has been called.
    bool isFinished() const;

private:
    std::shared_ptr<ImageEditTransfer> transfer_;
};

} // namespace gurnbox
