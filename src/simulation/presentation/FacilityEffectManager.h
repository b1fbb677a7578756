#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "framework/core/Singleton.h"
#include "framework/core/pool/Pool.h"

namespace Lumora
{

// Pooled interaction effects that customers show at their point: one pool per effect template,
// made on first use and growing when empty. A caller gives an effect back by deactivating it.
class FacilityEffectManager : public Corvane::Singleton<FacilityEffectManager>
{
public:
    void Init() {}
    // The effect placed at position facing forward; none when the template does not load.
    Engine::SceneObject* Show(const std::string& effectTemplate, const glm::vec3& position, const glm::vec3& forward);
    Corvane::Pool* InitPool(const std::string& effectTemplate);
    const Corvane::Pool* PoolOf(const std::string& effectTemplate) const;

    static void Register();

private:
    std::map<std::string, std::unique_ptr<Corvane::Pool>> effectPools;
};

} // namespace Lumora
