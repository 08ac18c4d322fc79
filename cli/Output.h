#pragma once
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <memory>

#include "cli/NameSuggestions.h"
#include "platform/AtomicFile.h"
#include "platform/EffectImage.h"

namespace gurnbox::cli {

// What a command says: results on standard output, problems on standard error.
void printLine(const QString& line);
void printJson(const QJsonDocument& document);
// "gurnbox: <message>" on standard error; returns `code` for `return fail(...)`.
int fail(int code, const QString& message);

// Stored text comes from anywhere: control characters (escape sequences,
// line breaks) are shown as \u escapes instead of reaching the terminal.
QString escapedForTerminal(const QString& text);

// A status line on standard error, for when standard output carries a picture.
void printNote(const QString& line);

// "-" as a picture's path: standard input, or standard output (as PNG).
inline const QString standardStream = QStringLiteral("-");
// The extensions a picture can be written as: png, jpg, jpeg, webp, tif,
// tiff, bmp, ppm. PNG, WebP and TIFF keep transparency.
const QStringList& outputFormats();

// Reads a picture for a command (any format Qt reads, "-" for standard
// input), drawn upright as a viewer shows it.
Outcome<EffectImage> readInputPicture(const QString& path);
// Writes a picture upright, in the format of the file's extension,
// atomically: a failed write leaves no partial file. Refuses to write over
// `protectedPath` (the command's input). "-" writes PNG to standard output.
Outcome<void> writeOutputPicture(const EffectImage& image, const QString& path, const QString& protectedPath);

// A picture written as a command's result but not yet in place: a file
// waits, whole and on disk, beside its name until commit() (dropped
// uncommitted, it leaves any earlier file as it was); standard output has
// had the picture already.
struct StagedPicture {
    std::unique_ptr<StagedFile> file;
    Outcome<void> commit();
};
// writeOutputPicture up to the last step, for a result that is kept only
// once something else (the credit of an AI edit) has been settled.
Outcome<StagedPicture> stageOutputPicture(const EffectImage& image, const QString& path, const QString& protectedPath);

// Whether the format of `path` can hold a picture of `size` pixels (WebP
// stops at 16383 a side). Commands ask as soon as the size is known, before
// the work; the failure names the limit.
Outcome<void> checkOutputSize(const QString& path, QSize size);

// Whether a picture can be written to `path` when the work is done: its
// folder exists and may be written, the name is no folder, its extension is
// a format writeOutputPicture writes, and it does not lead to
// `protectedPath` (the command's input), also not through a symbolic link.
// Commands ask before they start, so no work (and no credit) is spent on a
// result that could not be kept. "-" (standard output) always can.
Outcome<void> checkOutputPicture(const QString& path, const QString& protectedPath);
// The same for a folder a command writes into (created when missing).
Outcome<void> checkOutputFolder(const QString& folder);
// Whether two names reach the same file once every symbolic link is
// followed; also for a name whose file does not exist yet.
bool isSameFile(const QString& a, const QString& b);

} // namespace gurnbox::cli
