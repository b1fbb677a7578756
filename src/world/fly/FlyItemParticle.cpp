/*
 * Moves a pooled UI object along a FlyPath frame by frame and ends the flight. Init stores the
 * landing, places the object, starts its effects and then the path; OnFrame hands all of it to
 * AdvanceFlight until the path reports arrival.
 */
#include "world/fly/FlyItemParticle.h"

#include <utility>
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/schedule/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "framework/core/RandomUtil.h"

namespace Lumora
{

void PlayEffects(Engine::SceneObject& object, bool play)
{
    std::vector<Engine::ParticleEmitter*> effects;
    object.GetComponentsInChildren(effects, true);
    for (Engine::ParticleEmitter* effect : effects)
        play ? effect->Play() : effect->Stop(true);
}

// With radius 2, draws of 0.5 and -1 give the offset (1, -2).
glm::vec2 RandomHop(float radius)
{
    const float a = Corvane::RandomUtil::RandomFloat(-1.0f, 1.0f);
    const float b = Corvane::RandomUtil::RandomFloat(-1.0f, 1.0f);
    return {a * radius, b * radius};
}

void PlaceFlying(Engine::SceneObject& object, glm::vec2 localPoint, float scale)
{
    Engine::UI::UiRect& rect = Engine::UI::RectOf(object);
    // Both anchors sit in the middle of the parent, so the offset counts from its centre.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.anchorOffset = localPoint;
    object.SetLocalScale({scale, scale, 1.0f});
}

void AdvanceFlight(Engine::SceneObject& object, FlyPath& path, std::function<void()>& landed)
{
    if (!path.Running())
        return;
    const bool arrived = path.Advance(Engine::Time::UnscaledDeltaTime());
    PlaceFlying(object, path.Position(), path.Scale());
    if (!arrived)
        return;
    // Forgotten before it runs: the landing may start the next flight on this very object.
    std::function<void()> done = std::move(landed);
    landed = nullptr;
    PlayEffects(object, false);
    // Hiding has to come before the landing runs: if the landing reuses this object, hiding it
    // afterwards would switch off the new flight.
    object.SetActive(false);
    if (done)
        done();
}

void FlyItemParticle::Init(glm::vec2 source, glm::vec2 target, std::function<void()> landed)
{
    landed_ = std::move(landed);
    PlaceFlying(Owner(), source, 1.0f);
    PlayEffects(Owner(), true);
    path_.Start(source, RandomHop(outRadius), target, outTimer, flyTimer);
}

void FlyItemParticle::OnFrame() { AdvanceFlight(Owner(), path_, landed_); }

} // namespace Lumora
