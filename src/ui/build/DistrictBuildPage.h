#pragma once

#include <cstdint>
#include <string>

#include "engine/core/TimeSpan.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "ui/services/AdButton.h"
#include "ui/services/RewardVideoOffer.h"
#include "ui/widgets/RequireConditionBar.h"

namespace Lumora
{

// The construction page of a district's main building, shown while it is unbuilt and for as long
// as the district builds. Idle, it offers the build with its requirements, cost and duration;
// building, it counts down and offers a video (a few per main body, with a cool-down) and
// diamonds (free during the tutorial) to cut the wait, and closes itself when the construction
// completes. Closing returns to the main page and the camera to where it was.
class DistrictBuildPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/DistrictBuildPage";
    static constexpr const char* WarningTMPIconName = "Warning";

    // ---- template widgets
    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Button> bgCloseBtn;
    Engine::Handle<Talwen::UI::RequireConditionBar> requireConditionBar;
    Engine::Handle<Engine::UI::Text> districtNameText;
    Engine::Handle<Engine::UI::Text> districtDescText;
    Engine::Handle<Engine::UI::Text> stateInfoText;
    Engine::Handle<Engine::UI::Image> districtThumbnailImage;
    Engine::Handle<Engine::UI::Button> buildBtn;
    Engine::Handle<Engine::UI::Text> buildCashCountText;
    Engine::Handle<Engine::SceneObject> BuildDurationPanel;
    Engine::Handle<Engine::UI::Text> buildDurationText;
    Engine::Handle<Engine::SceneObject> buildingInfoPanel;
    Engine::Handle<Engine::UI::Image> BuildingProgressForeground;
    Engine::Handle<Engine::UI::Text> buildingProgressText;
    Engine::Handle<AdButton> adBtn;
    Engine::Handle<RewardVideoOffer> adOffer;
    Engine::Handle<Engine::SceneObject> hasAdInfo;
    Engine::Handle<Engine::SceneObject> noAdInfo;
    Engine::Handle<Engine::UI::Text> adCountDownText;
    Engine::Handle<Engine::UI::Text> adReduceTimeText;
    Engine::Handle<Engine::UI::Button> btnSkipAd;
    Engine::Handle<Engine::UI::Text> adTicketReduceTimeText;
    Engine::Handle<Engine::UI::Button> diamondBtn;
    Engine::Handle<Engine::UI::Text> diamondCountText;
    Engine::Handle<Engine::SceneObject> titleIcon;

    // ---- terms
    std::string IDTBuilding = "BuildUI_Txt_IsBuilding";
    std::string IDTUpdating = "BuildUI_Txt_Up";
    std::string IDTRequire = "Common_Tips_Require";
    std::string IDTRank = "Common_Tips_Mark";
    std::string IDTReduceTime = "BuildUI_Button_Reduce";
    std::string IDTAdTimeOut = "BuildUI_Button_Notavailable";
    std::string IDTCdCooling = "BuildUI_Button_Available";
    std::string IDTAdTimeRemain = "BuildUI_Txt_Ads";
    // The finish button's own caption while the tutorial makes it free and its price is hidden.
    std::string IDTFinishFree = "BuildUI_Txt_FinishFree";

    // ---- state
    std::int32_t mainBodyId = 0;
    // The remaining construction time at the last refresh; the price and the close test use it.
    Engine::TimeSpan timeToComplete;
    float updateTimer = 1.0f;

    DistrictController* District() const { return districtController.Get(); }
    FacilityController* MainBody() const { return mainBodyController.Get(); }

    void Init(DistrictController* district);
    void OnOpen() override;
    void RefreshPage();

    void OnBuildClick();
    void OnDiamondClick();
    void OnVideoWatched();
    void OnCloseClick();
    void OnRequiredConditionClicked();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void RefreshBaseInfo();
    void RefreshStateLine();
    void RefreshBuildPanel();
    void RefreshBuildingInfo();
    void UpdateAdInfo();
    void AfterDiamondUse(std::int32_t cost);
    // The construction finished by a speed-up: the page closes with its bar full.
    void CloseCompleted();
    std::string RequirementLine() const;

    Engine::Handle<DistrictController> districtController;
    Engine::Handle<FacilityController> mainBodyController;
    bool closing = false;
};

} // namespace Lumora
