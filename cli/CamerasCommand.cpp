// gurnbox cameras [--json]: the cameras this machine offers.
#include <QJsonArray>
#include <QJsonObject>

#include "capture/CameraBackend.h"
#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/Output.h"

namespace gurnbox::cli {
namespace {

// Lists whatever the shared backend reports. An empty list is not an error and exits 0 in both
// formats.
int runCameras(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Lists the cameras: id, name, which way each faces and whether it has a torch.\n"
                                     "With GURNBOX_CAMERA=PATH (a picture, a video or a folder of pictures) the list\n"
                                     "is the file camera's \"front\" and \"back\".");
    const QCommandLineOption json("json", "Print JSON instead of text.");
    parser.addOption(json);
    if (auto exit = parseArguments(parser, "cameras", args))
        return *exit;

    const QList<CameraDescription> cameras = CameraBackend::shared().cameras();
    // The JSON form prints the array even when it is empty, so a script gets {"cameras": []}
    // rather than the text message.
    if (parser.isSet(json)) {
        QJsonArray list;
        for (const auto& camera : cameras)
            list.append(QJsonObject{{"id", camera.id},
                                    {"name", camera.name},
                                    {"position", positionName(camera.position)},
                                    {"torch", camera.hasTorch}});
        printJson(QJsonDocument(QJsonObject{{"cameras", list}}));
        return ExitOk;
    }
    if (cameras.isEmpty()) {
        printLine("No camera found.");
        return ExitOk;
    }
    // The id and position columns are padded to 12 and 11 characters. leftJustified does not cut
    // longer text, so a long id shifts the rest of that line right.
    for (const auto& camera : cameras)
        printLine(QStringLiteral("%1  %2  %3%4")
                      .arg(camera.id.leftJustified(12), positionName(camera.position).leftJustified(11), camera.name,
                           camera.hasTorch ? QStringLiteral("  (torch)") : QString()));
    return ExitOk;
}

// Uses the default Gui application object, because listing goes through the camera backend.
const CommandRegistration registration({"cameras", "list the cameras", runCameras});

} // namespace
} // namespace gurnbox::cli
