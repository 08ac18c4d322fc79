#pragma once
#include <QString>

namespace gurnbox {

// The one folder that holds a user's preferences, saved pictures and local
// stores. Chosen by --data, else GURNBOX_DATA, else the XDG data folder.
class DataFolder {
public:
    // The folder in use; created on first use.
    static QString path();
    static void set(const QString& path);
    // A file or folder inside it.
    static QString filePath(const QString& name);
    // The folder documents (saved pictures, booth captures) live in.
    static QString documentsPath();
};

} // namespace gurnbox
