// gurnbox library [--json] | library delete ID | library export ID -o FILE
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/Output.h"
#include "library/SavedPhotoStore.h"
#include "platform/AtomicFile.h"

namespace gurnbox::cli {
namespace {

const char* const description =
    "The saved-picture library: every result kept by `apply --save` (or the app's\n"
    "save screen), grouped by style category, newest group first.\n"
    "\n"
    "  gurnbox library [--json]            list the groups and their pictures\n"
    "  gurnbox library delete ID           delete the first picture with that id\n"
    "  gurnbox library export ID -o FILE   write that picture to FILE (.jpg copies the\n"
    "                                      stored file as is; .png and .ppm convert it)";

// The one numeric ID an action takes.
std::optional<qint64> onlyId(const QCommandLineParser& parser)
{
    const QStringList ids = parser.positionalArguments();
    bool ok = false;
    const qint64 id = ids.size() == 1 ? ids.first().toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

// The first record with that id, as the library screens find it.
std::optional<PhotoModel> findPhoto(const SavedPhotoStore& store, qint64 id)
{
    for (const auto& photo : store.loadSavedPhotos())
        if (photo.id == id)
            return photo;
    return std::nullopt;
}

int listLibrary(const SavedPhotoStore& store, bool json)
{
    const QList<CategorySection> sections = store.savedPhotoSections();
    if (json) {
        QJsonArray array;
        for (const auto& section : sections) {
            QJsonArray photos;
            for (const auto& photo : section.photos)
                photos.append(photo.toJson());
            array.append(QJsonObject{{"category", section.category}, {"photos", photos}});
        }
        printJson(QJsonDocument(QJsonObject{{"sections", array}}));
        return ExitOk;
    }
    if (sections.isEmpty()) {
        printLine("The library is empty.");
        return ExitOk;
    }
    for (const auto& section : sections) {
        printLine(QStringLiteral("\"%1\" (%2):").arg(section.category, QString::number(section.photos.size())));
        for (const auto& photo : section.photos)
            printLine(QStringLiteral("  %1  %2  %3")
                          .arg(QString::number(photo.id), photo.name.value_or(QString()).leftJustified(20),
                               photo.image.value_or(QStringLiteral("(no picture)"))));
    }
    return ExitOk;
}

int deletePhoto(SavedPhotoStore& store, const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Deletes the first picture with that id: its file, then its record.");
    parser.addPositionalArgument("ID", "The picture's id (see gurnbox library).");
    if (auto exit = parseArguments(parser, "library delete", args))
        return *exit;
    const auto id = onlyId(parser);
    if (!id)
        return fail(ExitUsage, "library delete: give one numeric ID");
    const auto photo = findPhoto(store, *id);
    if (!photo)
        return fail(ExitFailure, QStringLiteral("library delete: no saved picture with id %1").arg(*id));
    store.deleteSavedPhoto(*photo);
    printLine(QStringLiteral("deleted %1").arg(*id));
    return ExitOk;
}

int exportPhoto(const SavedPhotoStore& store, const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes the stored picture of the first record with that id to FILE.");
    const QCommandLineOption output({"o", "output"}, "Where to write the picture.", "FILE");
    parser.addOption(output);
    parser.addPositionalArgument("ID", "The picture's id (see gurnbox library).");
    if (auto exit = parseArguments(parser, "library export", args))
        return *exit;
    const auto id = onlyId(parser);
    if (!id)
        return fail(ExitUsage, "library export: give one numeric ID");
    if (!parser.isSet(output))
        return fail(ExitUsage, "library export: give the output file with -o FILE");
    const QString target = parser.value(output);

    const auto photo = findPhoto(store, *id);
    if (!photo)
        return fail(ExitFailure, QStringLiteral("library export: no saved picture with id %1").arg(*id));
    if (!photo->image)
        return fail(ExitFailure, QStringLiteral("library export: record %1 has no picture").arg(*id));
    const auto source = store.files().imageFilePath(*photo->image);
    if (!source)
        return fail(ExitFailure, QStringLiteral("library export: record %1 names a file outside the library").arg(*id));
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(*source).absoluteFilePath())
        return fail(ExitFailure, QStringLiteral("library export: %1 is the stored picture itself").arg(target));

    QFile stored(*source);
    if (!stored.open(QIODevice::ReadOnly))
        return fail(ExitFailure, QStringLiteral("library export: the picture of %1 cannot be read: %2")
                                     .arg(QString::number(*id), stored.errorString()));
    const QByteArray bytes = stored.readAll();
    const QString suffix = QFileInfo(target).suffix().toLower();
    QString error;
    if (suffix == "jpg" || suffix == "jpeg") {
        // The stored picture is a JPEG already: a copy loses nothing more.
        if (!writeFileAtomically(target, bytes, &error))
            return fail(ExitFailure, QStringLiteral("cannot write %1: %2").arg(target, error));
    } else {
        const auto picture = EffectImage::fromEncoded(bytes, &error);
        if (!picture)
            return fail(ExitFailure, QStringLiteral("library export: the picture of %1 cannot be decoded: %2")
                                         .arg(QString::number(*id), error));
        if (!writeOutputPicture(*picture, target, *source, &error))
            return fail(ExitFailure, error);
    }
    printLine(QStringLiteral("wrote %1").arg(target));
    return ExitOk;
}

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

const CommandRegistration registration({"library", "list, delete or export saved pictures", runLibrary});

} // namespace
} // namespace gurnbox::cli
