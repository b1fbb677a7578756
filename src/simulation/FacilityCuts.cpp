#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nav/NavComponents.h"
#include "engine/nav/NavWorld.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/core/SceneObjectExtensions.h"
#include "simulation/CustomCut.h"
#include "simulation/FacilityController.h"

namespace Lumora
{

namespace
{
// A model is never cut lower than this, so that short pieces still keep walkers off them.
constexpr float MinCutHeight = 1.0f;
// Walkers keep this much room around a model's bounds.
constexpr float BoundsMargin = 0.2f;

std::vector<Engine::NavCut*> CutsOf(const Engine::SceneObject& model)
{
    std::vector<Engine::NavCut*> cuts;
    model.GetComponentsInChildren(cuts, true);
    return cuts;
}
} // namespace

void FacilityController::SetModelCuts(Engine::SceneObject& model)
{
    std::vector<Engine::NavCut*> cuts;
    if (Engine::NavCut* own = model.GetComponent<Engine::NavCut>())
        cuts.push_back(own);
    if (!customCut)
    {
        const Engine::Bounds bounds = Corvane::SceneObjectExtensions::GetBoundsRecursive(&model);
        const glm::vec3 size = bounds.Size();
        Engine::NavCut* cut = cuts.empty() ? model.AddComponent<Engine::NavCut>() : cuts.front();
        cut->Set(size.x + BoundsMargin, std::max(size.y, MinCutHeight), size.z + BoundsMargin, glm::vec3(0.0f));
    }
    else
    {
        std::vector<CustomCut*> markers;
        Owner().GetComponentsInChildren(markers, true);
        // A model taken again from its pool keeps the number of cuts it was given first.
        if (cuts.empty())
            for (std::size_t i = 0; i < markers.size(); ++i)
                cuts.push_back(model.AddComponent<Engine::NavCut>());
        const glm::quat turn = Owner().Rotation();
        for (std::size_t i = 0; i < std::min(cuts.size(), markers.size()); ++i)
        {
            // Facilities stand at quarter turns, so a turned size is still the box's size: the
            // sizes are used by their magnitude.
            const glm::vec3 size = turn * markers[i]->Size();
            cuts[i]->Set(std::fabs(size.x), std::max(markers[i]->Size().y, MinCutHeight), std::fabs(size.z),
                         turn * markers[i]->Owner().LocalPosition());
        }
    }
    Engine::NavWorld::ApplyCuts();
}

void FacilityController::RemoveModelCuts(Engine::SceneObject& model)
{
    for (Engine::NavCut* cut : CutsOf(model))
    {
        // Off at once, so that the change is applied now rather than when the component goes.
        cut->SetEnabled(false);
        Engine::Destroy(cut);
    }
    Engine::NavWorld::ApplyCuts();
}

void CustomCut::SetCut()
{
    auto* cut = Owner().GetComponent<Engine::NavCut>();
    if (cut == nullptr)
        return;
    const glm::vec3 size = Owner().Rotation() * Size();
    cut->Set(std::fabs(size.x), std::max(Size().y, MinCutHeight), std::fabs(size.z), glm::vec3(0.0f));
}

void CustomCut::Register()
{
    Engine::ComponentRegistry::Register<CustomCut>("CustomCut");
}

} // namespace Lumora
