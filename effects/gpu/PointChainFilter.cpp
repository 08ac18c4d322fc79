#include "effects/gpu/PointChainFilter.h"

#include <atomic>
#include <optional>
#include <regex>
#include <set>

#include "effects/gpu/FilterGroup.h"
#include "effects/gpu/GpuContext.h"
#include "effects/gpu/PointChain.glsl.h"
#include "effects/gpu/ShaderSlots.h"
#include "effects/gpu/StandardShaders.h"
#include "effects/gpu/StillImageSource.h"
#include "effects/gpu/filters/BlendFilters.h"
#include "effects/gpu/filters/ToneFilters.h"
#include "platform/Log.h"

namespace gurnbox::gpu {
namespace {

std::atomic<bool> joining{true};

// Texture units: the picture's, the live frame's, then the still textures'.
constexpr int pictureUnit = 2;
constexpr int firstStillUnit = pictureUnit + 2;

std::vector<PointStage> drawnStages(const std::vector<PointStage>& stages)
{
    std::vector<PointStage> drawn;
    for (const auto& stage : stages)
        if (!stage.passesThrough)
            drawn.push_back(stage);
    return drawn;
}

// Every function and uniform a stage defines gets the stage's own prefix
// through the preprocessor, so two stages of one kind (or two with a helper
// of the same name) can share the program.
std::string renamedStage(const std::string& function, const std::string& prefix)
{
    static const std::regex definition(R"(\b(?:void|float|vec[234]|mat[234]|bool|int)\s+(\w+)\s*\()");
    static const std::regex uniform(R"(\buniform\s+(?:(?:lowp|mediump|highp)\s+)?\w+\s+(\w+)\s*;)");
    std::set<std::string> names;
    for (const std::regex* pattern : {&definition, &uniform})
        for (auto it = std::sregex_iterator(function.begin(), function.end(), *pattern); it != std::sregex_iterator();
             ++it)
            names.insert((*it)[1].str());
    std::string text;
    for (const auto& name : names)
        text += "#define " + name + " " + prefix + name + "\n";
    text += function + "\n";
    for (const auto& name : names)
        text += "#undef " + name + "\n";
    return text;
}

// Every level in every channel: red and green run across and down, blue
// and alpha follow them backwards.
QImage everyLevel()
{
    QImage image(256, 256, QImage::Format_RGBA8888);
    for (int y = 0; y < 256; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < 256; ++x) {
            row[4 * x] = uchar(x);
            row[4 * x + 1] = uchar(y);
            row[4 * x + 2] = uchar(255 - x);
            row[4 * x + 3] = uchar(255 - y);
        }
    }
    return image;
}

// A joined program rounds and reads back between stages the way the driver
// the model was measured on does (llvmpipe). Another driver may read its
// frames differently, so once per process a small chain is drawn both ways;
// the passes are joined only where the two agree to the bit.
bool joinedChainsMatchTheDriver()
{
    static const bool matches = [] {
        const QImage levels = everyLevel();
        auto texture = std::make_shared<StillImageSource>(EffectImage(levels));
        auto makePasses = [&] {
            auto before = std::make_shared<ContrastFilter>();
            before->setContrast(1.3);
            auto paper = std::make_shared<MultiplyBlendFilter>();
            texture->addTarget(paper->asInput(), 1);
            texture->processImage();
            auto after = std::make_shared<SaturationFilter>();
            after->setSaturation(1.2);
            return std::vector<GpuFilterPtr>{before, paper, after};
        };
        const auto separate = makePasses();
        auto group = std::make_shared<FilterGroup>();
        group->addChainOf(separate);
        std::vector<PointStage> stages;
        for (const auto& pass : makePasses())
            if (auto stage = dynamic_cast<const PointStagePass&>(*pass).pointStage())
                stages.push_back(std::move(*stage));
        auto joined = stages.size() == 3 ? PointChainFilter::create(stages) : nullptr;
        const auto one = group->imageByFilteringImage(EffectImage(levels));
        const auto other = joined ? joined->imageByFilteringImage(EffectImage(levels)) : std::nullopt;
        const bool same = one && other &&
                          one->bitmap().convertToFormat(QImage::Format_RGBA8888) ==
                              other->bitmap().convertToFormat(QImage::Format_RGBA8888);
        if (!same)
            logLine(lcGpu, QStringLiteral("This GPU reads frames back unlike llvmpipe: colour filter passes are "
                                          "drawn one by one"));
        return same;
    }();
    return matches;
}

} // namespace

std::string PointChainFilter::fragmentShader(const std::vector<PointStage>& stages)
{
    const auto drawn = drawnStages(stages);
    std::string declarations, functions, calls;
    int overlay = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        const std::string prefix = "s" + number + "_";
        declarations += "uniform float value" + number + ";\n";
        std::string sampler = drawn[i].readsLiveFrame ? "inputImageTexture2" : "inputImageTexture";
        if (drawn[i].overlay) {
            sampler = "overlay" + std::to_string(++overlay);
            declarations += "uniform sampler2D " + sampler + ";\n";
        }
        functions += renamedStage(drawn[i].function, prefix);
        const std::string call = prefix + "stage(color, " + sampler + ", textureCoordinate2, value" + number + ")";
        // Between stages the colour goes the way of a frame between passes:
        // stored in 8 bits and read back. The last stage's colour goes to the
        // frame, which rounds it itself.
        calls += "    color = " + (i + 1 < drawn.size() ? "readBack(storedLevel(" + call + "))" : call) + ";\n";
    }
    return fillShaderSlots(glsl::PointChain, {{"declarations", declarations}, {"stages", functions}, {"calls", calls}});
}

std::shared_ptr<PointChainFilter> PointChainFilter::create(const std::vector<PointStage>& stages)
{
    int overlays = 0, liveFrames = 0;
    for (const auto& stage : drawnStages(stages)) {
        overlays += stage.overlay != nullptr;
        liveFrames += stage.readsLiveFrame;
    }
    if (overlays > maxOverlays || liveFrames > 1)
        return nullptr;
    auto filter = std::make_shared<PointChainFilter>(stages);
    return filter->isValid() ? filter : nullptr;
}

PointChainFilter::PointChainFilter(const std::vector<PointStage>& stages)
    : TwoInputFilter(shaders::twoInputVertex, fragmentShader(stages))
{
    const auto drawn = drawnStages(stages);
    for (size_t i = 0; i < drawn.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        setFloat(("value" + number).c_str(), drawn[i].value);
        for (const auto& uniform : drawn[i].uniforms)
            uniforms_.set(uniformLocation(("s" + number + "_" + uniform.name).c_str()), uniform.value);
        if (drawn[i].overlay) {
            overlays_.push_back(drawn[i].overlay);
            const std::string name = "overlay" + std::to_string(overlays_.size());
            setInt(uniformLocation(name.c_str()), firstStillUnit + int(overlays_.size()) - 1);
        }
    }
}

void PointChainFilter::setJoining(bool on)
{
    joining = on;
}

std::vector<GpuFilterPtr> PointChainFilter::joinPointStages(const std::vector<GpuFilterPtr>& passes,
                                                            const std::vector<GpuFilterPtr>& neighbours)
{
    if (!joining)
        return passes;
    // The neighbour that renders a pass's second input, if exactly one does.
    auto liveSource = [&](const GpuFilterPtr& pass) -> GpuFilterPtr {
        GpuFilterPtr source;
        for (const auto& neighbour : neighbours)
            for (const auto& target : neighbour->targets())
                if (target.location == 1 && target.node.get() == pass->asInput().get()) {
                    if (source)
                        return nullptr;
                    source = neighbour;
                }
        return source;
    };
    std::vector<GpuFilterPtr> chain;
    std::vector<GpuFilterPtr> run;
    std::vector<PointStage> stages;
    GpuFilterPtr livePass, liveFrom;
    auto endRun = [&] {
        auto joined = run.size() > 1 && joinedChainsMatchTheDriver() ? create(stages) : nullptr;
        if (joined) {
            if (livePass) {
                liveFrom->removeTarget(livePass->asInput());
                liveFrom->addTarget(joined->asInput(), 1);
            }
            chain.push_back(joined);
        } else {
            chain.insert(chain.end(), run.begin(), run.end());
        }
        run.clear();
        stages.clear();
        livePass = liveFrom = nullptr;
    };
    for (const auto& pass : passes) {
        const auto* point = dynamic_cast<const PointStagePass*>(pass.get());
        auto stage = point ? point->pointStage() : std::nullopt;
        GpuFilterPtr from = stage && stage->readsLiveFrame ? liveSource(pass) : nullptr;
        if (!stage || (stage->readsLiveFrame && !from)) {
            endRun();
            chain.push_back(pass);
            continue;
        }
        // One live frame a run: a second one starts a new run.
        if (from && livePass)
            endRun();
        if (from) {
            livePass = pass;
            liveFrom = from;
        }
        run.push_back(pass);
        stages.push_back(std::move(*stage));
    }
    endRun();
    return chain;
}

void PointChainFilter::renderToTexture(const float* vertices, const float* textureCoordinates)
{
    const QSize size = frameToDraw();
    if (size.isEmpty())
        return;
    auto target = prepareOutput(size);
    // The still textures are upright and the live frame comes unturned (a
    // turned one never joins): both are read at the frame's plain coordinates.
    const auto plain = quadTextureCoordinates(Rotation::None);
    auto bind = [](int unit, GLuint texture) {
        glActiveTexture(GL_TEXTURE0 + GLenum(unit));
        glBindTexture(GL_TEXTURE_2D, texture);
    };
    for (size_t i = 0; i < overlays_.size(); ++i)
        bind(firstStillUnit + int(i), overlays_[i]->texture());
    const auto live = secondInputFramebuffer();
    renderPass({program_.get(), &uniforms_, firstInput_->texture(), vertices, textureCoordinates,
                live ? live->texture() : 0, plain.data()},
               *target);
    for (size_t i = 0; i < overlays_.size(); ++i)
        bind(firstStillUnit + int(i), 0);
    glActiveTexture(GL_TEXTURE0 + pictureUnit);
    setOutputFramebuffer(std::move(target));
}

} // namespace gurnbox::gpu
