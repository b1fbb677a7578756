#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "world/labels/WorldLabel.h"

namespace Engine::UI
{
class Button;
}

namespace Lumora
{

// A season-pass star over a facility. A tap collects it: the saved count of the facility drops
// by one, the icon flies to the main page's counter and, when it lands, the season pass gains
// its experience. The whole UI ignores taps until then.
class StarItem final : public WorldLabel
{
public:
    static constexpr float CrowdedRadiusFactor = 0.5f;
    // At this many saved stars or fewer, stars gather closer around their point.
    static constexpr std::int32_t FewStars = 4;

    float radius = 1.0f;
    Engine::UI::Button* starBtn = nullptr;
    Engine::UI::Animator* animator = nullptr;
    std::int32_t facilityId = 0;
    glm::vec3 position{0.0f};
    // The first star shown during the tutorial collects itself, once per run.
    static inline bool noviceFirstStar = true;

    void Init(std::int32_t facility, const glm::vec3& spawnPoint);
    void OnStarClick();

protected:
    void OnCreate() override;

private:
    void Place();
};

} // namespace Lumora
