#include "ui/progression/tasks/TaskRewardFlight.h"

#include "ui/widgets/FlyItems.h"

namespace Lumora
{

bool FlyTaskReward(Cfg::Lumora::TaskRewardType rewardType, const glm::vec3& from, std::function<void()> landed)
{
    using Talwen::UI::FlyItemType;
    using Cfg::Lumora::TaskRewardType;
    FlyItemType type = FlyItemType::ParticleCash;
    switch (rewardType)
    {
    case TaskRewardType::Cash: type = FlyItemType::ParticleCash; break;
    case TaskRewardType::Diamond: type = FlyItemType::ParticleDiamond; break;
    case TaskRewardType::KeyCommon: type = FlyItemType::KeyNormal; break;
    case TaskRewardType::KeyRare: type = FlyItemType::KeyRare; break;
    case TaskRewardType::KeySuperRare: type = FlyItemType::KeySuperRare; break;
    default: return false;
    }
    Talwen::UI::FlyItems::Get().FlyFromWorldPos(type, from, 1, std::move(landed));
    return true;
}

} // namespace Lumora
