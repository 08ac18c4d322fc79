/*
 * Holds one process-wide maker in a function-local static; install() replaces any earlier maker,
 * and make() returns null while none is installed.
 */
#include "app/screens/CameraScreenFactory.h"

namespace gurnbox {
namespace {
CameraScreenFactory::Maker& installedMaker()
{
    static CameraScreenFactory::Maker maker;
    return maker;
}
} // namespace

void CameraScreenFactory::install(Maker maker)
{
    installedMaker() = std::move(maker);
}

ParentViewController* CameraScreenFactory::make(AppDelegate& app, QObject* receiver, PhotoHandler didSelectPhoto)
{
    const Maker& maker = installedMaker();
    return maker ? maker(app, receiver, std::move(didSelectPhoto)) : nullptr;
}

} // namespace gurnbox
