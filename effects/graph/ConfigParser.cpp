#include <algorithm>
#include <optional>

#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/filters/LookupFilter.h"
#include "effects/graph/BaseFilter.h"
#include "platform/Log.h"

namespace gurnbox {
namespace {

// One element of a chain: a pass name, and the input location at which the
// next pass that receives this element's output takes it.
struct ChainElement {
    QString name;
    int location = 0;
};

std::optional<ChainElement> chainElement(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return ChainElement{value.toString(), 0};
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap element = value.toMap();
        return ChainElement{element.value("name").toString(), element.value("textureLocation").toInt()};
    }
    return std::nullopt;
}

// A string where a number is wanted would silently become 0; say so instead.
bool fitsProperty(const gpu::GpuOutput& pass, const QString& property, const QVariant& value)
{
    const auto current = pass.property(property);
    if (!current || current->typeId() != QMetaType::Double)
        return true;
    bool numeric = false;
    value.toDouble(&numeric);
    return numeric;
}

} // namespace

std::optional<std::vector<gpu::GpuFilterPtr>> BaseFilter::singleChainThroughEveryPass(const QVariantMap& config) const
{
    const QVariantList chains = config.value("chains").toList();
    const QVariantList initial = config.value("initialFilters").toList();
    if (chains.size() != 1 || initial.size() != 1)
        return std::nullopt;
    std::vector<gpu::GpuFilterPtr> chain;
    const QVariantList elements = chains.front().toList();
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const auto element = chainElement(elements[i]);
        const gpu::GpuFilterPtr pass = element ? passNamed(element->name) : nullptr;
        const bool last = i + 1 == elements.size();
        if (!pass || (!last && element->location != 0) || std::find(chain.begin(), chain.end(), pass) != chain.end())
            return std::nullopt;
        chain.push_back(pass);
    }
    if (chain.empty() || chain.size() != passes_.size() || chain.front() != passNamed(initial.front().toString()) ||
        chain.back() != passNamed(config.value("terminalFilter").toString()))
        return std::nullopt;
    return chain;
}

void BaseFilter::parse()
{
    const QVariantMap config = filter_.configuration.value_or(QVariantMap());
    const QString& effect = filter_.name;
    auto& registry = gpu::FilterRegistry::shared();

    QMap<QString, std::shared_ptr<gpu::StillImageSource>> textures;
    passes_.clear();

    // Passes, their parameters and their texture inputs. Walked in key order.
    const QVariantMap passes = config.value("passes").toMap();
    for (auto entry = passes.cbegin(); entry != passes.cend(); ++entry) {
        const QString& passName = entry.key();
        const QVariantMap description = entry.value().toMap();
        const QString className = description.value("className").toString();
        const gpu::GpuFilterPtr pass = registry.create(className);
        if (!pass) {
            logProblem(lcEffects, QStringLiteral("Effect %1: Invalid filter class name %2").arg(effect, className));
            // What was made so far stays, unwired.
            for (const auto& [name, made] : passes_)
                addFilter(made);
            return;
        }

        const QVariantMap params = description.value("params").toMap();
        for (auto param = params.cbegin(); param != params.cend(); ++param) {
            if (!fitsProperty(*pass, param.key(), param.value())) {
                logProblem(lcEffects, QStringLiteral("Effect %1: Invalid value for property %2 of pass %3")
                                          .arg(effect, param.key(), passName));
                continue;
            }
            if (!pass->setProperty(param.key(), param.value()))
                logProblem(
                    lcEffects,
                    QStringLiteral("Effect %1: Unknown property %2 of pass %3").arg(effect, param.key(), passName));
        }

        if (description.contains("textureName")) {
            const QString textureName = description.value("textureName").toString();
            if (auto shared = textures.value(textureName)) {
                attachTexture(shared, pass);
            } else {
                // One lookup table serves both sizes; every other texture
                // has a thumbnail version.
                const bool lookup = dynamic_cast<gpu::LookupFilter*>(pass.get()) != nullptr;
                if (auto source = loadTexture(lookup ? textureName : texturePrefix_ + textureName)) {
                    textures.insert(textureName, source);
                    attachTexture(source, pass);
                }
            }
        }

        passes_[passName] = pass;
    }
    gpuTextures_ = textures;

    // One chain through every pass, each taking the one before as its
    // picture, from the initial filter to the terminal one: added as a
    // code-built filter's chain, so that its point passes in a row draw as
    // one (the passes stay reachable by name, with the values the
    // configuration gave them).
    if (auto chain = singleChainThroughEveryPass(config)) {
        addChain(*chain);
        return;
    }
    for (const auto& [name, pass] : passes_)
        addFilter(pass);

    // Edges. The location written on an element is where the next pass that
    // takes this element's output receives it.
    const QVariantList chains = config.value("chains").toList();
    for (const QVariant& chain : chains) {
        gpu::GpuFilterPtr previous;
        int location = 0;
        for (const QVariant& value : chain.toList()) {
            const auto element = chainElement(value);
            const gpu::GpuFilterPtr current = element ? passNamed(element->name) : nullptr;
            if (!current) {
                logProblem(lcEffects, QStringLiteral("Effect %1: Chain element names no pass: %2")
                                          .arg(effect, element ? element->name : value.toString()));
                continue;
            }
            if (current == previous)
                continue;
            if (previous)
                previous->addTarget(current->asInput(), location);
            previous = current;
            location = element->location;
        }
    }

    const QVariantList initialNames = config.value("initialFilters").toList();
    std::vector<gpu::GpuFilterPtr> initial;
    for (const QVariant& name : initialNames) {
        if (auto pass = passNamed(name.toString()))
            initial.push_back(pass);
        else
            logProblem(lcEffects,
                       QStringLiteral("Effect %1: Initial filter names no pass: %2").arg(effect, name.toString()));
    }
    if (initial.empty()) {
        logProblem(lcEffects, QStringLiteral("Effect %1: Invalid initial filters for filter").arg(effect));
        return;
    }
    setInitialFilters(std::move(initial));

    const gpu::GpuFilterPtr terminal =
        config.contains("terminalFilter") ? passNamed(config.value("terminalFilter").toString()) : nullptr;
    if (!terminal) {
        logProblem(lcEffects, QStringLiteral("Effect %1: Invalid terminal filter").arg(effect));
        return;
    }
    setTerminalFilter(terminal);
}

} // namespace gurnbox
