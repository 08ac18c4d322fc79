#pragma once
#include <QString>

namespace gurnbox {

// Stands for the phone's hardware model identifier ("iPhone11,2"): on a
// desktop, the firmware's product name (/sys/class/dmi/id/product_name), the
// device tree's model on ARM boards (/proc/device-tree/model), else the
// kernel's machine name (uname). `root` lets tests bring their own files.
QString machineIdentifier(const QString& root = QStringLiteral("/"));

} // namespace gurnbox
