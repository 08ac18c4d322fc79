#include "cli/Output.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/AtomicFile.h"

namespace gurnbox::cli {

void printLine(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void printJson(const QJsonDocument& document)
{
    std::fputs(document.toJson(QJsonDocument::Indented).constData(), stdout);
    std::fflush(stdout);
}

int fail(int code, const QString& message)
{
    std::fprintf(stderr, "gurnbox: %s\n", message.toUtf8().constData());
    std::fflush(stderr);
    return code;
}

std::optional<EffectImage> readInputPicture(const QString& path, QString* error)
{
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("cannot read %1: no such file").arg(path);
        return std::nullopt;
    }
    QString reason;
    auto image = EffectImage::load(path, &reason);
    if (!image) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, reason);
        return std::nullopt;
    }
    return image->upright();
}

bool writeOutputPicture(const EffectImage& image, const QString& path, const QString& protectedPath, QString* error)
{
    auto setError = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (!protectedPath.isEmpty() && QFileInfo(path).absoluteFilePath() == QFileInfo(protectedPath).absoluteFilePath())
        return setError(QStringLiteral("refusing to write over the input %1").arg(path));
    const QString suffix = QFileInfo(path).suffix().toLower();
    static const QStringList formats{"png", "jpg", "jpeg", "ppm"};
    if (!formats.contains(suffix))
        return setError(QStringLiteral("cannot write %1: use a .png, .jpg or .ppm file name").arg(path));
    const QByteArray bytes = image.encoded(suffix == "jpeg" ? "jpg" : suffix.toLatin1().constData(),
                                           suffix == "png" || suffix == "ppm" ? -1 : 0.92);
    if (bytes.isEmpty())
        return setError(QStringLiteral("cannot encode the picture as %1").arg(suffix));
    QString reason;
    if (!writeFileAtomically(path, bytes, &reason))
        return setError(QStringLiteral("cannot write %1: %2").arg(path, reason));
    return true;
}

namespace {
int editDistance(const QString& a, const QString& b)
{
    std::vector<int> row(size_t(b.size()) + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[size_t(j)] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[size_t(b.size())];
}
} // namespace

QStringList nearestNames(const QString& wanted, const QStringList& known, int count)
{
    const QString w = wanted.toLower();
    std::vector<std::pair<int, QString>> scored;
    for (const auto& name : known) {
        const QString n = name.toLower();
        // A name containing what was typed is as near as can be.
        const int score = n.contains(w) || w.contains(n) ? 0 : editDistance(w, n);
        scored.emplace_back(score, name);
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    QStringList out;
    for (const auto& [score, name] : scored) {
        if (int(out.size()) >= count)
            break;
        if (!out.contains(name))
            out << name;
    }
    return out;
}

} // namespace gurnbox::cli
