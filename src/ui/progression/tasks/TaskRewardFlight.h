#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "config/lumora/ConfigEnums.h"

namespace Lumora
{

// Flies a task reward to its counter: cash and diamonds as particles to the status bar, keys as
// one icon from the reward's place. False, and nothing flies, for a kind the game does not know.
bool FlyTaskReward(Cfg::Lumora::TaskRewardType rewardType, const glm::vec3& from, std::function<void()> landed);

} // namespace Lumora
