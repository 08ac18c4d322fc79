#pragma once
#include <QString>

namespace gurnbox {

// The addresses the app sends people to: its store page, the sibling app's
// store page, the support mailbox and the terms and privacy pages. Defaults
// are built in; "links.json" in the data folder overrides any of them by key
// ("productPage", "siblingAppPage", "supportAddress", "termsOfUse",
// "privacyPolicy"), and GURNBOX_STORE_LINK the product page. An empty terms
// or privacy link means the page shipped in the resources.
struct AppLinks {
    QString productPage;
    QString siblingAppPage;
    QString supportAddress;
    QString termsOfUse;
    QString privacyPolicy;

    static AppLinks defaults();
    // Defaults, then links.json of the current data folder, then the
    // environment.
    static AppLinks current();
    // Defaults overridden by one JSON file (a missing or broken file changes
    // nothing; a broken one is logged).
    static AppLinks fromFile(const QString& path);
};

} // namespace gurnbox
