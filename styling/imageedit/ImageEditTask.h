#pragma once
#include <functional>
#include <memory>

namespace gurnbox {

struct ImageEditTransfer;

// The handle of a started image edit. Cancelling aborts the transfer; the
// edit's completion then runs (once) with the cancellation error. Cancelling
// a finished edit does nothing.
class ImageEditTask {
public:
    explicit ImageEditTask(std::shared_ptr<ImageEditTransfer> transfer) : transfer_(std::move(transfer)) {}
    // A handle over an edit made some other way (a stand-in service): the
    // first cancel calls `cancel`, which owes the completion its error.
    explicit ImageEditTask(std::function<void()> cancel) : standInCancel_(std::move(cancel)) {}
    void cancel();
    // True once the completion has been called (a stand-in: once cancelled).
    bool isFinished() const;

private:
    std::shared_ptr<ImageEditTransfer> transfer_;
    std::function<void()> standInCancel_;
};

} // namespace gurnbox
