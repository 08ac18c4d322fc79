#pragma once
#include <QString>
#include <array>

namespace gurnbox {

// One text of the daily reminder.
struct PushMessage {
    QString title;
    QString message;
};

// The reminder texts in their fixed order; the last repeats the first, so
// that text comes up twice as often as each other one.
const std::array<PushMessage, 30>& pushMessages();
// One of the 30 entries, drawn uniformly.
PushMessage randomPushMessage();

} // namespace gurnbox
