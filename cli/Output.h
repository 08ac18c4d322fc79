#pragma once
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include "platform/EffectImage.h"

namespace gurnbox::cli {

// What a command says: results on standard output, problems on standard error.
void printLine(const QString& line);
void printJson(const QJsonDocument& document);
// "gurnbox: <message>" on standard error; returns `code` for `return fail(...)`.
int fail(int code, const QString& message);

// Reads a picture for a command, drawn upright as a viewer shows it.
std::optional<EffectImage> readInputPicture(const QString& path, QString* error);
// Writes a picture upright, in the format of the file's extension (png, jpg,
// jpeg, ppm), atomically: a failed write leaves no partial file. Refuses to
// write over `protectedPath` (the command's input).
bool writeOutputPicture(const EffectImage& image, const QString& path, const QString& protectedPath, QString* error);

// Up to `count` known names closest to `wanted` (case-insensitive edit distance).
QStringList nearestNames(const QString& wanted, const QStringList& known, int count = 3);

} // namespace gurnbox::cli
