#pragma once
#include <QObject>

class QSocketNotifier;

namespace gurnbox {

// Stands for the system telling an app it is about to end (a phone's
// will-terminate): SIGTERM (the session ending, `kill`) and SIGINT (Ctrl+C
// in a terminal) end the event loop as closing the window does, so the app
// puts everything away in order and exits 0. One per process.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace gurnbox
