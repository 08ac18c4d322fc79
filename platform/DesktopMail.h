#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

namespace gurnbox {

// A mail for the user to send: recipients, subject and plain-text body, each
// possibly empty.
struct MailDraft {
    QStringList recipients;
    QString subject;
    QString body;
};

// Stands for the phone's mail composer: a mailto: link handed to the
// desktop's mail handler. "Can send mail" means a handler for mailto: links
// is registered.
class DesktopMail {
public:
    // mailto:<recipients>?subject=…&body=… with every part percent-encoded
    // (UTF-8), so quotes, "&" and line breaks arrive as written.
    static QUrl mailtoUrl(const MailDraft& draft);
    static bool canSendMail();
    // Opens the draft in the mail handler; false when none could be started.
    static bool compose(const MailDraft& draft);

    // The desktop file of the default mailto: handler, empty when none.
    static QString defaultHandler();
};

} // namespace gurnbox
