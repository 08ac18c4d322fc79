// gurnbox library [--json] | library delete PICTURE | library export PICTURE -o FILE
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/Output.h"
#include "library/SavedPhotoStore.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

namespace gurnbox::cli {
namespace {

const char* const description = "The saved-picture library: every result kept by `apply --save` (or the app's\n"
                                "save screen), and the booth's bursts and clips kept by `burst --save` and\n"
                                "`record --save` (group \"Booth\"), grouped by style category, newest group first.\n"
                                "Each is listed with its kind: photo, burst or video.\n"
                                "\n"
                                "  gurnbox library [--json]                 list the groups and their pictures\n"
                                "  gurnbox library delete PICTURE           delete that picture\n"
                                "  gurnbox library export PICTURE -o FILE   write that picture to FILE (.jpg copies\n"
                                "                                           the stored file as is; .png, .webp, .tif,\n"
                                "                                           .bmp and .ppm convert it; - writes PNG to\n"
                                "                                           standard output)\n"
                                "\n"
                                "PICTURE is the picture's file name as listed, or its id. Two pictures saved in\n"
                                "one second share an id: such an id is refused (exit 2) with their file names.";

// The one picture an action names: by its file name (unique), or by its id
// when no other picture shares it. Ids are whole seconds, so two saves in one
// second share one; such an id is refused with the file names to choose from.
struct Found {
    // Set only when exactly one picture matched. When it is empty, exitCode and error say why.
    std::optional<PhotoModel> photo;
    // ExitUsage for a wrong argument count or an ambiguous id, and ExitFailure when nothing
    // matches.
    int exitCode = ExitOk;
    QString error;
};

// Tries an exact file name first, so a picture whose file name happens to look like a number is
// still found by that name. Only then is the text read as an id.
Found findPhoto(const SavedPhotoStore& store, const QString& action, const QStringList& names)
{
    // No name, or more than one, is a usage error before the library is loaded.
    if (names.size() != 1)
        return {std::nullopt, ExitUsage, QStringLiteral("library %1: give one ID or file name").arg(action)};
    const QString wanted = names.first();
    const QList<PhotoModel> photos = store.loadSavedPhotos();
    for (const auto& photo : photos)
        if (photo.image == wanted)
            return {photo, ExitOk, {}};
    // Text that is neither a listed file name nor a whole number cannot be an id either, so it
    // fails here.
    bool numeric = false;
    const qint64 id = wanted.toLongLong(&numeric);
    if (!numeric)
        return {std::nullopt, ExitFailure, QStringLiteral("library %1: no saved picture named %2").arg(action, wanted)};
    QList<PhotoModel> sharing;
    for (const auto& photo : photos)
        if (photo.id == id)
            sharing << photo;
    if (sharing.isEmpty())
        return {std::nullopt, ExitFailure,
                QStringLiteral("library %1: no saved picture with id %2").arg(action, wanted)};
    // Refuses to choose among pictures that share an id. It lists each one's file name, or "(no
    // picture)" for a record without one, and exits with the usage code.
    if (sharing.size() > 1) {
        QStringList files;
        for (const auto& photo : sharing)
            files << photo.image.value_or(QStringLiteral("(no picture)"));
        return {std::nullopt, ExitUsage,
                QStringLiteral("library %1: id %2 belongs to %3 pictures; give one of their file names: %4")
                    .arg(action, wanted, QString::number(sharing.size()), files.join(", "))};
    }
    return {sharing.first(), ExitOk, {}};
}

// Lists the store's sections in its own order. JSON adds a "kind" field to each photo's own JSON,
// and text prints one header per category followed by indented rows.
int listLibrary(const SavedPhotoStore& store, bool json)
{
    const QList<CategorySection> sections = store.savedPhotoSections();
    if (json) {
        QJsonArray array;
        for (const auto& section : sections) {
            QJsonArray photos;
            for (const auto& photo : section.photos) {
                QJsonObject listed = photo.toJson();
                listed.insert(QStringLiteral("kind"), photo.kindName());
                photos.append(listed);
            }
            array.append(QJsonObject{{"category", section.category}, {"photos", photos}});
        }
        printJson(QJsonDocument(QJsonObject{{"sections", array}}));
        return ExitOk;
    }
    // Only the text form has an empty-library line. With --json an empty library is an empty
    // "sections" array.
    if (sections.isEmpty()) {
        printLine("The library is empty.");
        return ExitOk;
    }
    for (const auto& section : sections) {
        // Categories and names go through escapedForTerminal before printing, because they come
        // from saved records.
        printLine(QStringLiteral("\"%1\" (%2):")
                      .arg(escapedForTerminal(section.category), QString::number(section.photos.size())));
        for (const auto& photo : section.photos)
            printLine(QStringLiteral("  %1  %2  %3  %4")
                          .arg(QString::number(photo.id),
                               escapedForTerminal(photo.name.value_or(QString())).leftJustified(20),
                               escapedForTerminal(photo.kindName()).leftJustified(5),
                               photo.image ? escapedForTerminal(*photo.image) : QStringLiteral("(no picture)")));
    }
    return ExitOk;
}

// Gets the arguments after "delete". findPhoto checks how many there are, and the store does the
// delete.
int deletePhoto(SavedPhotoStore& store, const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Deletes one saved picture: its file and its record, both or neither.");
    parser.addPositionalArgument("PICTURE", "The picture's file name or id (see gurnbox library).");
    if (auto exit = parseArguments(parser, "library delete", args))
        return *exit;
    const Found found = findPhoto(store, "delete", parser.positionalArguments());
    if (!found.photo)
        return fail(found.exitCode, found.error);
    // A failure from the store ends the command with ExitFailure and its message, prefixed with
    // "nothing was deleted".
    if (const Outcome<bool> deleted = store.deleteSavedPhoto(*found.photo); !deleted)
        return fail(ExitFailure, QStringLiteral("library delete: nothing was deleted: %1").arg(deleted.error()));
    // Confirms with the file name, or with the id when the record has no picture.
    printLine(QStringLiteral("deleted %1").arg(found.photo->image.value_or(QString::number(found.photo->id))));
    return ExitOk;
}

// Validates in a fixed order: arguments, the record, the stored path, the target, and only then
// the file's bytes. The bytes are copied for .jpg and .jpeg and decoded and re-encoded for
// anything else.
int exportPhoto(const SavedPhotoStore& store, const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes the stored picture of one saved picture to FILE.");
    const QCommandLineOption output({"o", "output"}, "Where to write the picture.", "FILE");
    parser.addOption(output);
    parser.addPositionalArgument("PICTURE", "The picture's file name or id (see gurnbox library).");
    if (auto exit = parseArguments(parser, "library export", "[options] PICTURE -o FILE", args))
        return *exit;
    // Checked here as well as in findPhoto, so a wrong count is reported before a missing -o.
    if (parser.positionalArguments().size() != 1)
        return fail(ExitUsage, "library export: give one ID or file name");
    if (!parser.isSet(output))
        return fail(ExitUsage, "library export: give the output file with -o FILE");
    const QString target = parser.value(output);

    const Found found = findPhoto(store, "export", parser.positionalArguments());
    if (!found.photo)
        return fail(found.exitCode, found.error);
    const PhotoModel& photo = *found.photo;
    const QString id = QString::number(photo.id);
    if (!photo.image)
        return fail(ExitFailure, QStringLiteral("library export: record %1 has no picture").arg(id));
    // The store may give no path at all for the record's file name. That case is refused just
    // below, together with paths that lead outside the library.
    const auto source = store.files().imageFilePath(*photo.image);
    // A link planted among the pictures must not hand out a file from
    // elsewhere.
    const QString pictures = QFileInfo(store.files().documentsPath()).canonicalFilePath();
    // canonicalFilePath resolves links, so a link to a file elsewhere fails the prefix test. The
    // added '/' stops a sibling folder such as ".../Pictures2" from passing as a child of
    // ".../Pictures". A source that does not exist passes this test and fails when it is read.
    if (!source || (QFileInfo::exists(*source) && !QFileInfo(*source).canonicalFilePath().startsWith(pictures + u'/')))
        return fail(ExitFailure, QStringLiteral("library export: record %1 names a file outside the library").arg(id));
    // Refuses a target that is the stored file itself, so the export never writes over the
    // library's copy.
    if (isSameFile(target, *source))
        return fail(ExitFailure, QStringLiteral("library export: %1 is the stored picture itself").arg(target));
    // Runs before the picture is read or decoded, so a target that cannot be used fails without
    // that work.
    if (const Outcome<void> writable = checkOutputPicture(target, *source); !writable)
        return fail(ExitFailure, writable.error());

    // Without waiting on anything planted under the picture's name.
    const Outcome<QByteArray> stored = readRegularFile(*source);
    if (!stored)
        return fail(ExitFailure,
                    QStringLiteral("library export: the picture of %1 cannot be read: %2").arg(id, stored.error()));
    const QByteArray& bytes = *stored;
    // The suffix is lowercased, so "out.JPG" also takes the plain copy. The target "-" has no
    // suffix and goes through the converting branch.
    const QString suffix = QFileInfo(target).suffix().toLower();
    if (suffix == "jpg" || suffix == "jpeg") {
        // The stored picture is a JPEG already: a copy loses nothing more.
        if (const Outcome<void> written = writeFileAtomically(target, bytes); !written)
            return fail(ExitFailure, QStringLiteral("cannot write %1: %2").arg(target, written.error()));
    } else {
        // Any other target is decoded from the stored bytes and written in the format its name
        // asks for.
        const Outcome<EffectImage> picture = EffectImage::fromEncoded(bytes);
        if (!picture)
            return fail(
                ExitFailure,
                QStringLiteral("library export: the picture of %1 cannot be decoded: %2").arg(id, picture.error()));
        if (const Outcome<void> written = writeOutputPicture(*picture, target, *source); !written)
            return fail(ExitFailure, written.error());
    }
    // Nothing is printed after a write to the standard stream, so the picture's bytes are the only
    // thing on standard output.
    if (target != standardStream)
        printLine(QStringLiteral("wrote %1").arg(target));
    return ExitOk;
}

// Checks the first word before any parsing, so delete and export parse their own options. Any
// other positional word is then rejected as an unknown action.
int runLibrary(const QStringList& args)
{
    SavedPhotoStore store = SavedPhotoStore::standard();
    if (!args.isEmpty() && args.first() == "delete")
        return deletePhoto(store, args.mid(1));
    if (!args.isEmpty() && args.first() == "export")
        return exportPhoto(store, args.mid(1));

    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption json("json", "Print JSON instead of text.");
    parser.addOption(json);
    if (auto exit = parseArguments(parser, "library", args))
        return *exit;
    if (!parser.positionalArguments().isEmpty())
        return fail(ExitUsage, QStringLiteral("library: unknown action \"%1\" (delete or export)")
                                   .arg(parser.positionalArguments().first()));
    return listLibrary(store, parser.isSet(json));
}

const CommandRegistration registration({"library", "list, delete or export saved pictures", runLibrary,
                                        AppObject::Core});

} // namespace
} // namespace gurnbox::cli
