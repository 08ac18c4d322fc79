// The shaders as a phone's compiler would see them: every program the effects
// build, and every complete shader file, compiled offline as GLSL ES 1.00 by
// glslangValidator. llvmpipe accepts some things a stricter driver refuses,
// and a piece of shader text is only checkable once it is composed.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "effects/engine/EffectClasses.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/GlProgram.h"
#include "effects/gpu/GpuContext.h"

using namespace gurnbox;

namespace {

using Sources = std::set<std::pair<std::string, std::string>>;

struct BuiltProgram {
    QString builtBy;
    std::string vertex, fragment;
};

Sources programsSoFar()
{
    Sources sources;
    auto& context = gpu::GpuContext::shared();
    context.runSync([&] {
        for (auto& source : context.programs().sources())
            sources.insert(std::move(source));
    });
    return sources;
}

// Every program that the registered classes and the catalogue's entries
// build, each named after the first one that built it.
const std::vector<BuiltProgram>& everyBuiltProgram()
{
    static const std::vector<BuiltProgram> programs = [] {
        registerAllEffects();
        std::vector<BuiltProgram> built;
        Sources seen = programsSoFar();
        const auto collect = [&](const QString& builtBy) {
            for (const auto& source : programsSoFar())
                if (seen.insert(source).second)
                    built.push_back({builtBy, source.first, source.second});
        };
        const auto& registry = gpu::FilterRegistry::shared();
        for (const QString& name : registry.names()) {
            const auto filter = registry.create(name);
            collect(name);
        }
        for (const FilterWrapper& entry : FilterEngine::instance().filters()) {
            const auto filter = FilterEngine::instantiate(entry, QSize(220, 300));
            collect(entry.filterId);
        }
        return built;
    }();
    return programs;
}

// The shader files of the source tree (build folders and hidden ones left out).
QStringList shaderFiles()
{
    QStringList files;
    const QDir root(QStringLiteral(GURNBOX_SOURCE_DIR));
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder.startsWith("build"))
            continue;
        QDirIterator it(root.filePath(folder), {"*.glsl"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

bool isCompleteShader(const QString& path)
{
    return path.endsWith(".vert.glsl") || path.endsWith(".frag.glsl");
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool writeText(const QString& path, const std::string& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

class Shaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gpu::GpuContext::shared().isAvailable())
            << gpu::GpuContext::shared().availability().error().toStdString();
    }
};

} // namespace

TEST_F(Shaders, EveryBuiltProgramAndCompleteShaderFileCompilesAsGlslEs100)
{
    const auto& programs = everyBuiltProgram();
    ASSERT_FALSE(programs.empty());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList files;
    std::set<std::string> vertexTexts;
    int index = 0;
    for (const BuiltProgram& program : programs) {
        // File names tell the failing program's maker; the suffix tells the stage.
        const QString stem = QStringLiteral("%1-%2").arg(++index, 3, 10, QLatin1Char('0')).arg(program.builtBy);
        const QString base = folder.filePath(QString(stem).replace(QRegularExpression("[^A-Za-z0-9_-]"), "_"));
        if (vertexTexts.insert(program.vertex).second) {
            ASSERT_TRUE(writeText(base + ".vert", program.vertex));
            files << base + ".vert";
        }
        ASSERT_TRUE(writeText(base + ".frag", program.fragment));
        files << base + ".frag";
    }
    for (const QString& path : shaderFiles())
        if (isCompleteShader(path))
            files << path;

    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start("glslangValidator", QStringList{"--glsl-version", "100"} + files);
    ASSERT_TRUE(validator.waitForStarted()) << "glslangValidator is missing: make setup installs it";
    ASSERT_TRUE(validator.waitForFinished(120000));
    EXPECT_EQ(validator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(validator.exitCode(), 0) << validator.readAll().toStdString();
}

// A piece that no built program contains would escape the compile check
// above (and is dead text). Templates count by the text between their @slots@.
TEST_F(Shaders, EveryShaderPieceIsPartOfABuiltProgram)
{
    const auto& programs = everyBuiltProgram();
    const QRegularExpression slot("@[A-Za-z]+@");
    QStringList unused;
    for (const QString& path : shaderFiles()) {
        if (isCompleteShader(path))
            continue;
        for (const QString& chunk : readText(path).split(slot, Qt::SkipEmptyParts)) {
            const std::string text = chunk.toStdString();
            const bool used = std::any_of(programs.begin(), programs.end(), [&](const BuiltProgram& p) {
                return p.vertex.find(text) != std::string::npos || p.fragment.find(text) != std::string::npos;
            });
            if (!used) {
                unused << QDir(GURNBOX_SOURCE_DIR).relativeFilePath(path);
                break;
            }
        }
    }
    EXPECT_TRUE(unused.isEmpty()) << unused.join(", ").toStdString();
}
