#pragma once

#include <cstdint>
#include <optional>

#include "config/lumora/ConfigEnums.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "simulation/presentation/DistrictHintManager.h"

namespace Lumora
{

class DistrictController;
class ScreeningRoomShow;

// The facts a marker decision rests on.
struct HintFacts
{
    bool canUpgrade = false;   // the main body passes its upgrade conditions
    bool building = false;     // the district is under construction
    bool roomKnown = false;    // a screening room's information was found
    std::int32_t lastMovieId = 0;
    float sparePower = 0.0f;   // total power − total power use
    std::int32_t lowPowerThreshold = 5;
};

// One district's marker: decided three times a second of scaled time, shown through the hint
// manager's pools; a screening room of index 3 or more also shows its decorative model while a
// movie plays.
class DistrictHint
{
public:
    static constexpr float CheckInterval = 0.3f;

    // The marker kind a district of this main body can show; none for the districts that never
    // show one (entrance square, ticket centre, hall) and for unknown kinds.
    static std::optional<HintType> HintTypeOf(Cfg::Lumora::FacilityType mainBodyType);
    static bool IsDue(HintType type, const HintFacts& facts);

    // Every frame, last step of the district's update.
    void CheckShowUpHint(DistrictController& district);

    Engine::SceneObject* HintObject() const { return hintObject.Get(); }
    Engine::SceneObject* PlayedHintModel() const { return playedHintModel.Get(); }
    std::optional<HintType> ShownType() const { return hintType; }

private:
    void UpdateRoomModel(DistrictController& district, const ScreeningRoomShow* room, bool playing);

    float checkTimeInterval = 1.0f;
    Engine::Handle<Engine::SceneObject> hintObject;
    Engine::Handle<Engine::SceneObject> playedHintModel;
    const ScreeningRoomShow* screeningRoomInfo = nullptr;
    bool roomModelTried = false;
    std::optional<HintType> hintType;
};

} // namespace Lumora
