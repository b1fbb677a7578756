/*
 * Lends out effect objects from pools keyed by template path. Show looks up the pool, has InitPool
 * make one on a miss, then places and turns the object it takes.
 */
#include "simulation/presentation/FacilityEffectManager.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace Lumora
{
namespace
{
// The rotation that turns the object's forward (+z) to the direction; none for no direction.
std::optional<glm::quat> FacingRotation(const glm::vec3& forward)
{
    const float length = glm::length(forward);
    // A zero, tiny or non-finite vector has no usable direction and must not reach the division;
    // (0, 0, 5) passes and becomes (0, 0, 1).
    if (!std::isfinite(length) || length < 1e-6f)
        return std::nullopt;
    const glm::vec3 direction = forward / length;
    // Within about 2.6 degrees of vertical the y axis is almost parallel to the direction and
    // cannot fix a sideways axis, so z serves as up.
    const glm::vec3 up = std::abs(direction.y) > 0.999f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::quatLookAtLH(direction, up);
}
} // namespace

Corvane::Pool* FacilityEffectManager::InitPool(const std::string& effectTemplate)
{
    // Loading comes before the map is touched, so a failure leaves no null entry for Show to find
    // later.
    const Engine::Template* prefab = Engine::Resources::LoadTemplate(effectTemplate);
    if (prefab == nullptr)
        return nullptr;
    Corvane::PoolSettings settings;
    settings.name = effectTemplate;
    settings.type = Corvane::Pool::PoolType::Single;
    settings.singlePoolPrefab = prefab;
    settings.size = 1;
    settings.autoSizeIncrement = true;
    settings.objectsContainer = &Owner();
    // For a path that already has a pool this destroys the old one and makes pointers from PoolOf
    // stale, so Show comes here only after a failed lookup.
    auto& slot = effectPools[effectTemplate];
    slot = std::make_unique<Corvane::Pool>(settings);
    return slot.get();
}

const Corvane::Pool* FacilityEffectManager::PoolOf(const std::string& effectTemplate) const
{
    const auto found = effectPools.find(effectTemplate);
    return found != effectPools.end() ? found->second.get() : nullptr;
}

Engine::SceneObject* FacilityEffectManager::Show(const std::string& effectTemplate, const glm::vec3& position,
                                                 const glm::vec3& forward)
{
    Corvane::Pool* pool = nullptr;
    if (const auto found = effectPools.find(effectTemplate); found != effectPools.end())
        pool = found->second.get();
    else
        pool = InitPool(effectTemplate);
    if (pool == nullptr)
        return nullptr;
    Engine::SceneObject* effect = pool->GetPooledObject(true);
    if (effect == nullptr)
        return nullptr;
    effect->SetPosition(position);
    // Without a direction the object keeps the rotation it had, which for a reused one may come
    // from its previous use.
    if (const auto rotation = FacingRotation(forward))
        effect->SetRotation(*rotation);
    return effect;
}

void FacilityEffectManager::Register()
{
    Engine::ComponentRegistry::Register<FacilityEffectManager>("FacilityEffectManager");
}

} // namespace Lumora
