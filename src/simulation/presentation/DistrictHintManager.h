#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "framework/core/Singleton.h"
#include "framework/core/pool/Pool.h"

namespace Lumora
{

enum class HintType : std::int32_t
{
    PowerLow = 0,
    NoMovie = 1,
    CanUpdate = 2,
};

// The marker templates over the districts and their pools: an upgrade arrow, a missing-movie
// marker and a low-power warning. Districts decide when a marker is due (DistrictHint).
class DistrictHintManager : public Corvane::Singleton<DistrictHintManager>
{
public:
    // ---- scene fields: template paths
    std::string _PowerLowHintPrefab;
    std::string _NoMovieHintPrefab;
    std::string _UpHintPrefab;
    // Spare power at or below which the electric room warns.
    std::int32_t LowPowerThreshold = 5;

    // One pool per marker kind, made on its first use.
    class HintPool
    {
    public:
        HintPool(const Engine::Template& prefab, Engine::SceneObject* parent);
        Engine::SceneObject* GetPooledObject();
        const Corvane::Pool& Pool() const { return pool; }

    private:
        Corvane::Pool pool;
    };

    // A pooled marker of the kind placed there; none when its template does not load.
    Engine::SceneObject* ShowHint(HintType type, const glm::vec3& position, const glm::vec3& eulerDegrees);
    void HideHint(Engine::SceneObject* hint);

    const HintPool* PoolOf(HintType type) const;

    static void Register();

private:
    struct Kind
    {
        std::unique_ptr<HintPool>* pool;
        const std::string* prefab;
    };
    // A type outside the three is an error.
    Kind KindOf(HintType type);

    std::unique_ptr<HintPool> powerLowHintPool;
    std::unique_ptr<HintPool> noMovieHintPool;
    std::unique_ptr<HintPool> upHintPool;
};

} // namespace Lumora
