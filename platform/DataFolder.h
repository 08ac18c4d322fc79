#pragma once
#include <QString>

#include "platform/Outcome.h"

namespace gurnbox {

// The one folder that holds a user's preferences, saved pictures and local
// stores. Chosen by --data, else GURNBOX_DATA, else the XDG data folder.
class DataFolder {
public:
    // The folder in use; created on first use.
    static QString path();
    static void set(const QString& path);
    // Whether the folder chosen can be used as it was given: a name whose
    // bytes are not UTF-8 reaches the program already changed, and would
    // lead to another folder, so it is refused instead.
    static Outcome<void> usable();
    // A file or folder inside it.
    static QString filePath(const QString& name);
    // The folder documents (saved pictures, booth captures) live in.
    static QString documentsPath();
};

} // namespace gurnbox
