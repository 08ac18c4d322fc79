#pragma once
#include <QList>
#include <QString>

namespace gurnbox {

// One home-screen quick action.
struct QuickActionItem {
    QString type;
    QString title;
    QString subtitle;
    int iconType = 0;
};

// The application's home-screen quick actions. A desktop has no home-screen
// menu, so the list is kept (and logged) for whoever asks.
class QuickActions {
public:
    static QuickActions& shared();
    void setItems(const QList<QuickActionItem>& items);
    const QList<QuickActionItem>& items() const { return items_; }

private:
    QList<QuickActionItem> items_;
};

} // namespace gurnbox
