#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "simulation/OrderedMap.h"
#include "simulation/DistrictHint.h"

namespace Cfg::Lumora
{
class DistrictData;
}
namespace Corvane
{
class DistrictRecordData;
}
namespace Engine
{
class MeshRenderer;
} // namespace Engine

namespace Lumora
{

class FacilityController;

// One district of the cinema: its table row and saved record, its facilities created from the
// row, the construction of its main body on the wall clock, the start-up customers, the combined
// mesh of its static models, and the tap that opens its build or upgrade page. Registered and
// driven by DistrictsManager.
class DistrictController : public Engine::Component
{
public:
    DistrictController();
    ~DistrictController() override;

    // ---- scene fields
    std::int32_t districtId = 0;
    float StartCapacity = 0.0f;
    glm::vec3 hintPosOffset{0.0f, 3.0f, 0.0f};
    glm::vec3 hintRotation{0.0f};

    bool Initted() const { return initted; }
    std::int32_t DistrictId() const { return districtId; }
    const Cfg::Lumora::DistrictData* TbDistrictData() const { return tbDistrictData; }
    Corvane::DistrictRecordData* DistrictRecordData() const { return districtRecordData; }
    FacilityController* MainBodyController() const { return mainBodyController; }
    // The district's facilities in creation order.
    const OrderedMap<FacilityController*>& FacilityControllers() const { return facilityControllers; }
    bool IsBuilding() const;
    bool IsOperating() const;

    std::int32_t TotalPassengerCount() const { return totalPassengerCount; }
    std::int32_t TotalLocation() const { return totalLocation; }
    std::int32_t QueuePassengerCount() const { return queuePassengerCount; }
    std::int32_t TotalQueueLocation() const { return totalQueueLocation; }

    // ---- operations
    void Init();
    void ManualUpdate();
    // Starts the construction of the main body's new level; the caller has paid and written the
    // level into the record.
    void Building(std::int32_t newLevel);
    // Moves the completion earlier; true when the district is no longer under construction.
    bool BuildingSpeedUp(std::int32_t seconds);
    void CheckBuildComplete(bool force);
    // A facility reaches a level at once; a level beyond its top is refused.
    void UpdateFacility(std::int32_t facilityId, std::int32_t newLevel);
    // The same for a level its caller has already written into the district's record.
    void RaiseFacility(FacilityController& facility, std::int32_t newLevel);
    void CheckFacilitiesCanUpdate();
    void UpdateLocationCount();
    void HideAllFacilities();
    void DisplayAllFacilities();

    void AddModelToLODGroup(std::int32_t group, Engine::MeshRenderer* meshPart);
    void RemoveModelFromLODGroup(std::int32_t group, Engine::MeshRenderer* meshPart);
    // The combined meshes are built again from their groups once, before the next frame is
    // drawn or when one is asked for, however many models changed in between: a run that draws
    // nothing never builds them.
    void RecombineFacilityMeshes();
    void DisplayCurrentLODLevel();
    void HideAllLODLevel();
    // The renderer drawing a group's combined mesh, built from the group's models as they stand.
    Engine::MeshRenderer* CombinedMeshOfGroup(std::int32_t group);

    void OpenRefitPage();
    void FocusTo(std::int32_t facilityId);
    // The marker shown over the district now (tests).
    const DistrictHint& Hint() const { return hint; }
    void DeFocusCurrent();
    // The touch facility's selection notifications.
    void OnSelected();
    void OnDeselected();

    // The seconds left of the running construction's countdown before its next test (tests).
    float CheckBuildInterval() const { return checkBuildInterval; }

    static void Register();

protected:
    void OnAfterFrame() override;

private:
    void DestroyPlaceholderMeshes();
    void InitLODGroup();
    void InitFacility(std::size_t index, std::int32_t facilityId, Engine::SceneObject& object);
    void SpawnPassengerWhenStartup();
    void CombineFacilityMeshesFromLODGroup(std::int32_t group);
    void CombinePendingMeshes();
    Engine::MeshRenderer* RendererOfGroup(std::int32_t group) const;
    // Whether the main body of the named district is at least at the level; a district that is
    // not registered does not meet it.
    bool PredecessorMet(std::int32_t preDistrictId, std::int32_t preDistrictLevel) const;
    void ResetUnknownSavedState();

    bool initted = false;
    bool combinedMeshesStale = false;
    const Cfg::Lumora::DistrictData* tbDistrictData = nullptr;
    Corvane::DistrictRecordData* districtRecordData = nullptr;
    FacilityController* mainBodyController = nullptr;
    OrderedMap<FacilityController*> facilityControllers;
    float checkBuildInterval = 0.2f;
    std::int32_t totalPassengerCount = 0;
    std::int32_t totalLocation = 0;
    std::int32_t queuePassengerCount = 0;
    std::int32_t totalQueueLocation = 0;
    double lastUpdateTime = 0.0;
    // Model renderers (of kind Engine::MeshRenderer) merged into each group.
    std::vector<std::vector<Engine::Handle<Engine::Component>>> facilityModelsLODGroup;
    std::vector<Engine::Handle<Engine::Component>> meshRendererLODGroup;
    std::int32_t focusedFacilityId = 0;
    DistrictHint hint;
};

} // namespace Lumora
