#include "tutorial/NoviceStepBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"

namespace Lumora
{

void NoviceStepBase::Execute()
{
    Engine::Time::SetTimeScale(timescale);
    Owner().SetActive(true);
}

void NoviceStepBase::PostExecute() { Owner().SetActive(false); }

bool NoviceStepBase::IsShown() const { return Owner().ActiveSelf(); }

} // namespace Lumora
