/*
 * Fits the owner's cut to its scale and rotation.
 */
#include "simulation/CustomCut.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/NavComponents.h"
#include "engine/resources/ComponentRegistry.h"

namespace Lumora
{

void CustomCut::SetCut()
{
    auto* cut = Owner().GetComponent<Engine::NavCut>();
    if (cut == nullptr)
        return;
    // A quarter turn about y makes (4, 0.5, 2) a cut 2 wide, 1 high and 4 long; fabs drops the
    // sign the turn leaves.
    const glm::vec3 size = Owner().Rotation() * Size();
    cut->Set(std::fabs(size.x), std::max(Size().y, MinCutHeight), std::fabs(size.z), glm::vec3(0.0f));
}

void CustomCut::Register()
{
    Engine::ComponentRegistry::Register<CustomCut>("CustomCut");
}

} // namespace Lumora
