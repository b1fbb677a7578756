/*
 * Scatters a star near a facility and pays it out when tapped. Init places and shows the star; a
 * click hides it, lowers the facility's saved count, blocks UI input and starts the icon's flight.
 * The landing callback adds the experience and lifts the block, so every block is paired with one
 * landing.
 */
#include "world/labels/StarItem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "config/assets/AudioConfig.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/services/SeasonPassService.h"
#include "simulation/services/TutorialService.h"
#include "world/labels/StarFlight.h"

namespace Lumora
{
namespace
{
constexpr int SphereDraws = 16;

// Draws points in the cube from -1 to 1 and keeps the first one inside the unit sphere, which
// spreads them evenly through its volume. About 52% of the cube lies inside, so sixteen misses in
// a row are very rare.
glm::vec3 InsideUnitSphere()
{
    glm::vec3 point(0.0f);
    for (int draw = 0; draw < SphereDraws; ++draw)
    {
        point = {Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                 Engine::Random::Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f)
            return point;
    }
    // The last point lies outside the sphere, so its length is above 1 and normalizing cannot
    // divide by zero.
    return glm::normalize(point);
}

// Held as one of the page manager's input blocks rather than by switching its canvas group
// directly, so a page animating meanwhile cannot hand input back before the icon lands.
void SetUiInput(bool on)
{
    if (on)
        Corvane::UIManager::RemoveInputBlock();
    else
        Corvane::UIManager::AddInputBlock();
}
} // namespace

void StarItem::OnCreate()
{
    if (animator == nullptr)
        animator = FindAnimator();
    if (starBtn != nullptr)
        starBtn->onClick.AddListener([this] { OnStarClick(); });
}

void StarItem::Init(std::int32_t facility, const glm::vec3& spawnPoint)
{
    facilityId = facility;
    position = spawnPoint;
    Place();
    PlayAnimation(animator);
    Show();
    // Must follow Show(), since OnStarClick ignores a hidden star. The caller then gets back a
    // star that is already collected.
    if (noviceFirstStar && TutorialService::Get().IsNovice())
    {
        noviceFirstStar = false;
        OnStarClick();
    }
}

void StarItem::Place()
{
    const std::int32_t saved = Corvane::RecordManager::Data().GetStarSpawnCount(facilityId);
    // With a radius of 1, four saved stars give a spread of 0.5 and five give 1.
    const float spread = saved > FewStars ? radius : radius * CrowdedRadiusFactor;
    worldPosition = position + InsideUnitSphere() * spread;
}

void StarItem::OnStarClick()
{
    // A star already collected (or taken back) has nothing left to give.
    if (!IsShown())
        return;
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->StarPop, 1.0f, 1.0f);
    // Hidden before anything is paid, so a second click stops at the check above.
    Hide();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    record.SetStarSpawnCount(facilityId, std::max(0, record.GetStarSpawnCount(facilityId) - 1));
    // worldPosition outlives Hide(). Without a camera the flight starts at the bottom-left corner.
    const glm::vec2 screenPoint = ScreenPointOf(worldPosition).value_or(glm::vec2(0.0f));
    SetUiInput(false);
    // The callback captures nothing of this star, so the pool may reuse it while the icon is still
    // flying.
    StarFlight::Get().FlyFromScreenPoint(screenPoint, [] {
        SeasonPassService::Get().AddExp();
        SetUiInput(true);
    });
}

} // namespace Lumora
