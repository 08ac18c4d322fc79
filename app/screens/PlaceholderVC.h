#pragma once
#include <optional>

#include "app/ParentViewController.h"
#include "app/screens/StyleSelection.h"

namespace gurnbox {

// A plain page standing in for a screen this build does not have yet (the
// photo source, settings, feedback): a heading and a line of text, with a
// way back.
class PlaceholderVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
public:
    PlaceholderVC(AppDelegate& app, const QString& standsFor, QString heading, QString message,
                  QObject* parent = nullptr);

    QString heading() const { return heading_; }
    QString message() const { return message_; }
    QString layoutName() const override { return QStringLiteral("PlaceholderVC"); }

    // Set when it stands for the photo source of a chosen style.
    std::optional<StyleSelection> selection;

    Q_INVOKABLE void btnClose();

protected:
    void viewDidLoad() override;

private:
    QString heading_;
    QString message_;
};

} // namespace gurnbox
