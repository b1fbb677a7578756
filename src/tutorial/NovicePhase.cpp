/*
 * Builds the ordered step list, from the template or by walking the children, and hides the steps
 * and then the phase until the manager shows them.
 */
#include "tutorial/NovicePhase.h"

#include "engine/scene/SceneObject.h"

namespace Lumora
{

namespace
{
// Active by their own flag: the phase may itself be hidden while it collects.
void CollectShown(const Engine::SceneObject& object, std::vector<NoviceStepBase*>& out)
{
    for (Engine::SceneObject* child : object.Children())
    {
        // A hidden child is skipped with its whole subtree.
        if (!child->IsAlive() || !child->ActiveSelf())
            continue;
        // A parent's steps come before those of its descendants.
        child->GetComponents<NoviceStepBase>(out);
        CollectShown(*child, out);
    }
}
} // namespace

NoviceStepBase* NovicePhase::GetStep(int index) const
{
    if (index < 0 || index >= Steps())
        return nullptr;
    return noviceSteps[static_cast<std::size_t>(index)].Get();
}

void NovicePhase::CollectSteps()
{
    std::vector<NoviceStepBase*> found;
    CollectShown(Owner(), found);
    noviceSteps.assign(found.begin(), found.end());
    // Hidden steps are not found again, so another call replaces the list with those shown since.
    for (NoviceStepBase* step : found)
        step->Owner().SetActive(false);
}

void NovicePhase::OnCreate()
{
    if (noviceSteps.empty())
        CollectSteps();
    else
        for (const auto& step : noviceSteps)
            if (NoviceStepBase* live = step.Get())
                live->Owner().SetActive(false);
    Owner().SetActive(false);
}

} // namespace Lumora
