#pragma once

#include "engine/scene/Handle.h"
#include "simulation/FacilityController.h"
#include "world/labels/WorldLabel.h"

namespace Corvane
{
class DistrictRecordData;
}

namespace Engine::UI
{
class Image;
class Text;
} // namespace Engine::UI

namespace Lumora
{

// The construction countdown over a district's main building: the time left and a bar that
// fills as the build goes on, refreshed a few times a second rather than every frame.
class BuildingCountDownItem final : public WorldLabel
{
public:
    static constexpr float CheckInterval = 0.3f;

    Engine::UI::Text* countDownText = nullptr;
    Engine::UI::Image* fillImage = nullptr;
    Engine::Handle<FacilityController> facilityController;
    Corvane::DistrictRecordData* districtRecordData = nullptr;
    float lastCheckTime = 0.0f;

    void Init(FacilityController& facility);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // Whole seconds until the build completes.
    std::int32_t RemainingSeconds() const;
    void Refresh();
};

} // namespace Lumora
