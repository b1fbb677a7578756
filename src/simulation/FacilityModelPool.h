#pragma once

#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{
class Template;
}

namespace Lumora
{

// The pooled instances of one facility model template: a model returns by being deactivated and
// the first inactive one is handed out again; the pool grows by one when all are in use.
class FacilityModelPool
{
public:
    FacilityModelPool(std::string name, const Engine::Template& model, Engine::SceneObject* container);

    const std::string& Name() const { return name_; }
    // An active instance, or none when the template cannot be instanced.
    Engine::SceneObject* Take();
    std::size_t Size() const { return objects_.size(); }

private:
    std::string name_;
    const Engine::Template* model_;
    Engine::Handle<Engine::SceneObject> container_;
    std::vector<Engine::Handle<Engine::SceneObject>> objects_;
};

} // namespace Lumora
