/*
 * Keeps one shared rig, made on first use; Set swaps a null for a fresh default, so Get can
 * dereference it without a check.
 */
#include "simulation/presentation/FocusCameraRig.h"

namespace Lumora
{
namespace
{
std::shared_ptr<FocusCameraRig>& Registered()
{
    static std::shared_ptr<FocusCameraRig> rig = std::make_shared<FocusCameraRig>();
    return rig;
}
} // namespace

FocusCameraRig& FocusCameraRig::Get()
{
    return *Registered();
}

void FocusCameraRig::Set(std::shared_ptr<FocusCameraRig> rig)
{
    Registered() = rig ? std::move(rig) : std::make_shared<FocusCameraRig>();
}

} // namespace Lumora
