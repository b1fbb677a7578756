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
#include "simulation/SimulationEnums.h"

namespace Cfg::Lumora
{
class FacilityData;
}

namespace Lumora
{

class DistrictController;
class FacilityCustomer;
class FacilityModelPool;
class InteractionPoint;

// One facility of a district: its table row, level and model, its interaction points and
// admission, the service countdown of a queue with its sale and stars, the choice of the next
// facility a customer visits, and the costs and conditions of its next level. Entrances and the
// special facilities derive from it.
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
    const std::vector<InteractionPoint*>& Points() const { return points; }

    // Number of level entries − 1; 0 for a facility without a row.
    std::int32_t MaxLevel() const;
    bool IsMaxLevel() const { return level == MaxLevel(); }
    Engine::SceneObject& WorldUIPosition() const;
    Engine::SceneObject& StarUIPosition() const;
    const std::vector<std::string>& InteractEffectPrefabs() const { return interactEffectPrefabs; }
    // The model shown now (none for a level without a model).
    Engine::SceneObject* ShownModel() const { return facilityModelLOD0.Get(); }
    std::int32_t ModelLevel() const { return modelLevel; }

    // ---- lifecycle (called by the district)
    virtual void Init(Lumora::DistrictController& district, std::int32_t facilityId, std::int32_t level);
    // Fits a freshly taken model into the facility; overrides call the base first.
    virtual void OnModelUpdate(Engine::SceneObject& model);
    // Per-frame work; the base runs the service countdown.
    virtual void ManualUpdate();
    // A customer starts or ends its timed interaction at one of the points.
    virtual void StartInteraction(FacilityCustomer& customer);
    virtual void EndInteraction(FacilityCustomer& customer);

    void CreateModel(std::int32_t modelLevel);
    // Main body only: the level under construction is taken at once and the site is shown.
    void Building(std::int32_t newLevel);
    void BuildComplete() { UpdateLevel(level); }
    // The facility reaches a level; the caller writes the saved level.
    void UpdateLevel(std::int32_t newLevel);
    static const std::vector<std::string>& GetAnimName();

    bool IsFocusing() const { return isFocusing; }
    void SetFocusing(bool focusing) { isFocusing = focusing; }

    // ---- focus: the pulsing highlight copy and the camera framing
    void Focus();
    void DeFocus();
    void RefreshFocusModel();
    void HideFocusModel();
    void FocusCamera();
    // Puts the camera on this facility's framing at once.
    void SetCamera();
    // The build burst over a new model; nothing for the main body.
    void ShowBuildEffect(Engine::SceneObject& model);

    // The pool of one model path, shared by the models and the highlight copies of every
    // facility; made on first use, none while the path's template does not load.
    static FacilityModelPool* ModelPoolFor(const std::string& path);

    // ---- points and admission
    void InitPoints();
    // A point the customer may go to, held for it when a customer is given; none otherwise.
    InteractionPoint* GetPoint(FacilityCustomer* customer);
    // A random point's position; the facility's own position when it has no points.
    glm::vec3 GetRandomPosition() const;
    std::int32_t Capacity() const;
    std::int32_t TotalLocation() const;
    std::int32_t TotalCustomerCount() const;
    std::int32_t TotalIdleCustomerCount() const;

    // ---- service, sale and stars
    // The customer standing idle on the head point starts its service; the callback runs when
    // it ends with a sale. A service of no length completes (and calls back) at once.
    void StartDequeue(std::function<void()> callback);
    void QueueTimeSpeedUp(float seconds);
    void OnDequeDone();
    // Ends the running service without a sale and without its callback.
    void CancelDequeue();
    bool IsServing() const { return QueueTimeDuration() > 0.0f; }
    float QueueTimeDuration() const { return queueTimeDuration; }
    float QueueTimeElapsed() const { return queueTimeElapsed; }
    void* QueueCountDownItem() const { return queueCountDownItem; }
    void ShowWorldUIStar();
    void InitSpawnStars();

    // ---- next facility
    // The id of a facility the customer may visit next, by the follow-up lists of this kind
    // (priority 1, then 2, then 3); −1 when none qualifies.
    std::int32_t GetNextAvailableFacilityIdRandom(FacilityCustomer* customer);
    std::int32_t TryGetIdFromNextFacilityByPriority(FacilityCustomer* customer, std::int32_t priority);

    // ---- costs and conditions of the next level
    std::int32_t PreDistrictId() const;
    std::int32_t PreDistrictLevel() const;
    std::int32_t UpRequireRank() const;
    std::int32_t UpCostCash() const;
    std::int32_t UpCostDiamond() const;
    std::int32_t UpCostTime() const;
    std::int32_t UpCostPower() const;
    bool IsUpdateDistrictLevelEnough() const;
    bool IsUpdatePowerEnough() const;
    bool IsUpdateCashEnough() const;
    bool IsUpdateDiamondEnough() const;
    bool IsUpdateRankEnough() const;
    bool IsUpdateConditionEnough() const;

    // A table value of this facility at one of its levels, truncated toward zero; 0 for a level
    // outside its entries.
    std::int32_t GetIntValue(Cfg::Lumora::FacilityDataType type, std::int32_t atLevel) const;
    float GetValue(Cfg::Lumora::FacilityDataType type, std::int32_t atLevel) const;

    // Model pools are shared by all facilities for the run; tests start from none.
    static void ClearModelPools();

    static void Register();

protected:
    // The level being reached: the next one, or the current one while the district builds.
    std::int32_t TargetLevel() const;
    bool DistrictIsBuilding() const;
    bool DistrictIsOperating() const;

    // Walkers go round the model: a cut from its bounds or from the facility's custom markers.
    void SetModelCuts(Engine::SceneObject& model);
    void RemoveModelCuts(Engine::SceneObject& model);
    void SetWorkersActive(bool active);
    void TryCombineMeshes();
    void DequeueTick();

    const Cfg::Lumora::FacilityData* tbFacilityData = nullptr;
    Lumora::DistrictController* districtController = nullptr;
    std::int32_t facilityId = 0;
    std::int32_t level = 0;
    bool isMainBody = false;
    Engine::Handle<Engine::SceneObject> facilityModelLOD0;
    std::int32_t modelLevel = 0;
    std::vector<Engine::Handle<Engine::SceneObject>> workers;
    bool isFocusing = false;
    std::vector<InteractionPoint*> points;

    double lastSortTime = 4.0;
    bool canSort = false;
    std::function<void()> OnDequeDoneCallback;
    float queueTimeDuration = 0.0f;
    float queueTimeElapsed = 0.0f;
    void* queueCountDownItem = nullptr;
    bool quickPass = false;
    // The customer the running service is for: the service ends without a sale once it no
    // longer stands first on the head point.
    FacilityCustomer* servedCustomer = nullptr;

    static std::unordered_map<std::string, std::unique_ptr<FacilityModelPool>>& modelPools();
};

} // namespace Lumora
