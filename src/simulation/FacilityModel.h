#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Lumora
{

class FacilityController;
class FacilityModelPool;

// The model a facility shows for its level: taken from the shared pools, fitted into the
// facility, cut out of the walkable floor and merged into the district's combined mesh; and the
// staff figures that show once the facility is built.
class FacilityModel
{
public:
    explicit FacilityModel(FacilityController& facility) : facility(facility) {}

    // Finds the staff figures among the facility's own parts.
    void FindWorkers();
    void Create(std::int32_t modelLevel);
    // The base fitting of a freshly taken model (FacilityController::OnModelUpdate).
    void Fit(Engine::SceneObject& model);

    // The model shown now (none for a level without a model).
    Engine::SceneObject* Shown() const { return shown.Get(); }
    std::int32_t Level() const { return modelLevel; }

    // The pool of one model path, shared by the models and the highlight copies of every
    // facility; made on first use, none while the path's template does not load.
    static FacilityModelPool* PoolFor(const std::string& path);
    // Model pools are shared by all facilities for the run; tests start from none.
    static void ClearPools();

private:
    // Walkers go round the model: a cut from its bounds or from the facility's custom markers.
    void SetCuts(Engine::SceneObject& model);
    void RemoveCuts(Engine::SceneObject& model);
    void SetWorkersActive(bool active);
    void TryCombineMeshes();
    static std::unordered_map<std::string, std::unique_ptr<FacilityModelPool>>& Pools();

    FacilityController& facility;
    Engine::Handle<Engine::SceneObject> shown;
    std::int32_t modelLevel = 0;
    std::vector<Engine::Handle<Engine::SceneObject>> workers;
};

} // namespace Lumora
