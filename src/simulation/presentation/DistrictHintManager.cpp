/*
 * Hands out pooled markers for three kinds of hint. ShowHint asks KindOf for the pool slot and
 * template path of the kind, fills the slot on first use, then places the marker it takes from the
 * pool. HideHint just deactivates a marker, and PoolOf looks at a pool without making one.
 */
#include "simulation/presentation/DistrictHintManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

namespace Lumora
{
namespace
{
Corvane::PoolSettings HintPoolSettings(const Engine::Template& prefab, Engine::SceneObject* parent)
{
    Corvane::PoolSettings settings;
    settings.name = "HintPool";
    settings.type = Corvane::Pool::PoolType::Single;
    settings.singlePoolPrefab = &prefab;
    settings.size = 1;
    settings.autoSizeIncrement = true;
    settings.objectsContainer = parent;
    return settings;
}
} // namespace

DistrictHintManager::HintPool::HintPool(const Engine::Template& prefab, Engine::SceneObject* parent)
    : pool(HintPoolSettings(prefab, parent))
{
}

Engine::SceneObject* DistrictHintManager::HintPool::GetPooledObject()
{
    return pool.GetPooledObject(true);
}

// Returns addresses of the members, not their contents, so ShowHint can create the pool in its
// slot. The throw catches integers cast to HintType that match none of the cases.
DistrictHintManager::Kind DistrictHintManager::KindOf(HintType type)
{
    switch (type)
    {
    case HintType::CanUpdate:
        return {&upHintPool, &_UpHintPrefab};
    case HintType::NoMovie:
        return {&noMovieHintPool, &_NoMovieHintPrefab};
    case HintType::PowerLow:
        return {&powerLowHintPool, &_PowerLowHintPrefab};
    }
    throw std::invalid_argument("unknown hint type " + std::to_string(static_cast<int>(type)));
}

const DistrictHintManager::HintPool* DistrictHintManager::PoolOf(HintType type) const
{
    // The cast is needed because KindOf hands out mutable addresses; nothing is changed through
    // them here. The result is null until ShowHint has made the pool.
    return const_cast<DistrictHintManager*>(this)->KindOf(type).pool->get();
}

Engine::SceneObject* DistrictHintManager::ShowHint(HintType type, const glm::vec3& position,
                                                   const glm::vec3& eulerDegrees)
{
    const Kind kind = KindOf(type);
    std::unique_ptr<HintPool>& pool = *kind.pool;
    if (!pool)
    {
        const Engine::Template* prefab = Engine::Resources::LoadTemplate(*kind.prefab);
        // The slot stays empty after a failed load, so the next call for that kind tries again and
        // warns again.
        if (prefab == nullptr)
        {
            Engine::Log::Warning("DistrictHintManager: no marker template for hint {}", static_cast<int>(type));
            return nullptr;
        }
        pool = std::make_unique<HintPool>(*prefab, &Owner());
    }
    Engine::SceneObject* hint = pool->GetPooledObject();
    if (hint == nullptr)
        return nullptr;
    // A reused marker may still carry its last placement, so position and angles are both set on
    // every show.
    hint->SetPosition(position);
    hint->SetEulerAngles(eulerDegrees);
    return hint;
}

void DistrictHintManager::HideHint(Engine::SceneObject* hint)
{
    if (hint != nullptr)
        hint->SetActive(false);
}

void DistrictHintManager::Register()
{
    Engine::ComponentRegistry::Register<DistrictHintManager>("DistrictHintManager")
        .Field("_PowerLowHintPrefab", &DistrictHintManager::_PowerLowHintPrefab)
        .Field("_NoMovieHintPrefab", &DistrictHintManager::_NoMovieHintPrefab)
        .Field("_UpHintPrefab", &DistrictHintManager::_UpHintPrefab)
        .Field("LowPowerThreshold", &DistrictHintManager::LowPowerThreshold);
}

} // namespace Lumora
