/*
 * Translates a configured reward kind into a flying item kind and launches it from a world
 * position, passing the landing callback along.
 */
#include "ui/progression/tasks/TaskRewardFlight.h"

#include "world/fly/FlyItems.h"

namespace Lumora
{

bool FlyTaskReward(Cfg::Lumora::TaskRewardType rewardType, const glm::vec3& from, std::function<void()> landed)
{
    using Cfg::Lumora::TaskRewardType;
    FlyItemType type = FlyItemType::Cash;
    switch (rewardType)
    {
    case TaskRewardType::Cash: type = FlyItemType::Cash; break;
    case TaskRewardType::Diamond: type = FlyItemType::Diamond; break;
    case TaskRewardType::KeyCommon: type = FlyItemType::KeyNormal; break;
    case TaskRewardType::KeyRare: type = FlyItemType::KeyRare; break;
    case TaskRewardType::KeySuperRare: type = FlyItemType::KeySuperRare; break;
    // Leaves before the launch, so landed is not called for such a kind and the caller learns of
    // it only from the result.
    default: return false;
    }
    FlyItems::Get().FlyFromWorldPos(type, from, 1, std::move(landed));
    return true;
}

} // namespace Lumora
