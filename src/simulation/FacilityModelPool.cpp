/*
 * Lends out instances of one template and tells a free one only by its own active flag, so whoever
 * deactivates an instance gives it up.
 */
#include "simulation/FacilityModelPool.h"

#include "engine/resources/Template.h"

namespace Lumora
{

FacilityModelPool::FacilityModelPool(std::string name, const Engine::Template& model, Engine::SceneObject* container)
    : name_(std::move(name)), model_(&model), container_(container)
{
}

Engine::SceneObject* FacilityModelPool::Take()
{
    // Handles whose object is gone are passed over but stay in the list, so Size() counts them
    // too.
    for (const auto& handle : objects_)
        if (Engine::SceneObject* object = handle.Get(); object != nullptr && !object->ActiveSelf())
        {
            object->SetActive(true);
            return object;
        }
    Engine::SceneObject* created = model_->CreateInstance(container_.Get());
    if (created == nullptr)
        return nullptr;
    objects_.emplace_back(created);
    created->SetActive(true);
    return created;
}

} // namespace Lumora
