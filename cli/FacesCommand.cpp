// gurnbox faces [--json] INPUT: the faces found in a picture.
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/FacesOption.h"
#include "cli/Output.h"
#include "faces/FaceFinder.h"

namespace gurnbox::cli {
namespace {

// Rounds each coordinate to the nearest whole pixel, halves away from zero: (12.5, 3.4) gives [13,
// 3]. The values stay JSON numbers.
QJsonArray pair(double x, double y)
{
    return QJsonArray{std::round(x), std::round(y)};
}

// Builds one face for --json output. The box is [x, y, width, height] in whole pixels, and each
// landmark is an [x, y] pair in the order the finder gives. The score is rounded to three
// decimals: 0.98765 becomes 987.65, then 988, then 0.988.
QJsonObject faceJson(const faces::FoundFace& face)
{
    QJsonArray points;
    for (const QPointF& point : face.points)
        points.append(pair(point.x(), point.y()));
    const QRectF& box = face.box;
    return QJsonObject{{"box", QJsonArray{std::round(box.x()), std::round(box.y()), std::round(box.width()),
                                          std::round(box.height())}},
                       {"points", points},
                       {"score", std::round(face.score * 1000) / 1000}};
}

// Gives the text form "x,y" with each coordinate rounded to a whole number: (10.6, 4.2) gives
// "11,4".
QString point(QPointF p)
{
    return QStringLiteral("%1,%2").arg(std::lround(p.x())).arg(std::lround(p.y()));
}

// Parses the arguments and reads the picture. It makes sure the model copy is in place, finds the
// faces, and then prints them as JSON or as one text line per face.
int runFaces(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Finds the faces in a picture (drawn upright), largest first, at most 8: for each its box,\n"
        "its 68 landmarks and the detector's score, in the picture's pixels. Boxes under 40 pixels\n"
        "(faces of about 60 pixels) are left out. These are the faces `apply --faces` fits to.\n"
        "The landmark model is GURNBOX_FACE_MODEL, else the one libdlib-data installs.");
    const QCommandLineOption json("json", "Print JSON instead of text.");
    parser.addOption(json);
    parser.addPositionalArgument("INPUT", "The picture to search (- for standard input).");
    if (auto exit = parseArguments(parser, "faces", "[--json] INPUT", args))
        return *exit;
    const QStringList inputs = parser.positionalArguments();
    // Zero inputs and two or more inputs are both usage errors, so exactly one picture is
    // searched.
    if (inputs.size() != 1)
        return fail(ExitUsage, "faces: give exactly one INPUT picture");

    const Outcome<EffectImage> picture = readInputPicture(inputs.first());
    if (!picture)
        return fail(ExitFailure, picture.error());
    // Runs before findFaces so that the search reads the cached flat copy of the model.
    keepFaceModelCopy();
    const Outcome<std::vector<faces::FoundFace>> found = faces::findFaces(picture->bitmap());
    if (!found)
        return fail(ExitFailure, found.error());

    const QSize size = picture->pixelSize();
    // The JSON always carries the picture's size and a faces array, which is empty when nothing
    // was found. Only the text output has a separate no-face line.
    if (parser.isSet(json)) {
        QJsonArray list;
        for (const auto& face : *found)
            list.append(faceJson(face));
        printJson(QJsonDocument(QJsonObject{{"width", size.width()}, {"height", size.height()}, {"faces", list}}));
        return ExitOk;
    }
    if (found->empty()) {
        printLine(QStringLiteral("No face found in %1x%2.").arg(size.width()).arg(size.height()));
        return ExitOk;
    }
    // The faces print in the order findFaces returns them, one line each, with the box's top-left
    // corner, its size and three landmark points.
    for (const auto& face : *found)
        printLine(QStringLiteral("face at %1 size %2x%3  eyes %4 %5  nose %6  score %7")
                      .arg(point(face.box.topLeft()))
                      .arg(std::lround(face.box.width()))
                      .arg(std::lround(face.box.height()))
                      .arg(point(face.leftEye()), point(face.rightEye()), point(face.nose()))
                      .arg(face.score, 0, 'f', 2));
    return ExitOk;
}

// Adds the command to the registry while static objects are set up, before main runs.
const CommandRegistration registration({"faces", "find the faces in a picture", runFaces});

} // namespace
} // namespace gurnbox::cli
