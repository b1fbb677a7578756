#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "config/lumora/ConfigEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "simulation/FacilityFocus.h"
#include "simulation/FacilityLevels.h"
#include "simulation/FacilityModel.h"
#include "simulation/FacilityPoints.h"
#include "simulation/FacilityService.h"
#include "simulation/SimulationEnums.h"

namespace Cfg::Lumora
{
class FacilityData;
}

namespace Lumora
{

class DistrictController;
class FacilityCustomer;

// One facility of a district: its table row, template fields and level. Its parts do the rest:
// the service of its queue (FacilityService), its points and admission (FacilityPoints), its model
// (FacilityModel), the costs and conditions of its next level (FacilityLevels) and its focus
// (FacilityFocus). Entrances and the special facilities derive from it.
//
// The district creates the facility object from its controller template and calls Init once;
// after that it drives ManualUpdate every frame while the facility's object is active.
class FacilityController : public Engine::Component
{
public:
    FacilityController();
    ~FacilityController() override;

    // ---- template fields
    bool customCut = false;
    Engine::SceneObject* customBuildEffectTrans = nullptr;
    float cameraOffsetSize = 0.0f;
    glm::vec2 cameraOffsetPos{0.0f};
    InteractionPointType PointType = InteractionPointType::Fixed;
    bool IsTimeOutLeave = false;
    Lumora::CustomerRouteType CustomerRouteType = Lumora::CustomerRouteType::None;
    float endReachedDistance = 0.1f;
    bool IsFixedRestrain = false;
    bool CanEnterScreeningRoom = false;
    std::string InteractionAnim = "Idle";
    std::vector<std::string> interactEffectPrefabs;
    Engine::SceneObject* worldUIPosition = nullptr;
    Engine::SceneObject* starUIPosition = nullptr;
    bool starUseMainBodyPos = false;
    bool IsShowInteractiveUI = false;
    bool CanQuickPass = false;

    // ---- binding
    const Cfg::Lumora::FacilityData* TbFacilityData() const { return tbFacilityData; }
    Lumora::DistrictController* DistrictController() const { return districtController; }
    std::int32_t FacilityId() const { return facilityId; }
    std::int32_t Level() const { return level; }
    bool IsMainBody() const { return isMainBody; }

    // Number of level entries − 1; 0 for a facility without a row.
    std::int32_t MaxLevel() const;
    bool IsMaxLevel() const { return level == MaxLevel(); }
    Engine::SceneObject& WorldUIPosition() const;
    Engine::SceneObject& StarUIPosition() const;
    const std::vector<std::string>& InteractEffectPrefabs() const { return interactEffectPrefabs; }
    bool DistrictIsBuilding() const;
    bool DistrictIsOperating() const;

    // ---- the facility's parts
    FacilityService& Service() { return service; }
    const FacilityService& Service() const { return service; }
    FacilityPoints& Points() { return points; }
    const FacilityPoints& Points() const { return points; }
    FacilityModel& Model() { return model; }
    const FacilityModel& Model() const { return model; }
    const FacilityLevels& Levels() const { return levels; }
    FacilityFocus& Focusing() { return focus; }
    const FacilityFocus& Focusing() const { return focus; }

    // ---- lifecycle (called by the district)
    virtual void Init(Lumora::DistrictController& district, std::int32_t facilityId, std::int32_t level);
    // Fits a freshly taken model into the facility; overrides call the base first.
    virtual void OnModelUpdate(Engine::SceneObject& model);
    // Per-frame work; the base runs the service countdown.
    virtual void ManualUpdate();
    // A customer starts or ends its timed interaction at one of the points.
    virtual void StartInteraction(FacilityCustomer& customer);
    virtual void EndInteraction(FacilityCustomer& customer);
    // An entrance whose customers come by bus.
    virtual bool ArrivesByBus() const { return false; }

    // Main body only: the level under construction is taken at once and the site is shown.
    void Building(std::int32_t newLevel);
    void BuildComplete() { UpdateLevel(level); }
    // The facility reaches a level; the caller writes the saved level.
    void UpdateLevel(std::int32_t newLevel);
    static const std::vector<std::string>& GetAnimName();

    // A table value of this facility at one of its levels, truncated toward zero; 0 for a level
    // outside its entries.
    std::int32_t GetIntValue(Cfg::Lumora::FacilityDataType type, std::int32_t atLevel) const;
    float GetValue(Cfg::Lumora::FacilityDataType type, std::int32_t atLevel) const;

    static void Register();

protected:
    const Cfg::Lumora::FacilityData* tbFacilityData = nullptr;
    Lumora::DistrictController* districtController = nullptr;
    std::int32_t facilityId = 0;
    std::int32_t level = 0;
    bool isMainBody = false;

private:
    // Every change of the level goes through here, so the cinema's totals know to sum again.
    void SetLevel(std::int32_t newLevel);

    FacilityService service{*this};
    FacilityPoints points{*this};
    FacilityModel model{*this};
    FacilityLevels levels{*this};
    FacilityFocus focus{*this};
};

} // namespace Lumora
