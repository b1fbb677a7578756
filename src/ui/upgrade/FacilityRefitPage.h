/*
 * Declares the page as three layers: widget handles bound to a template by name, plain state about
 * the district and facility on show, and private refresh steps. The handles and sprite names are
 * public because RegisterUpgradePages forms a pointer to each of them from outside the class,
 * which private members would not allow. The state below them is not registered, so a template
 * cannot supply it and it starts from the defaults written here. District and facility are held by
 * raw pointer, so both objects must stay alive for as long as the page uses them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/TimeSpan.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"
#include "framework/core/Messenger.h"
#include "ui/upgrade/FacilityRefitGrid.h"
#include "ui/widgets/RequireConditionBar.h"
#include "ui/upgrade/ScreeningRoomRefitPanel.h"

namespace Lumora
{

// Forward declarations are enough because this header only holds pointers to these two classes;
// code that calls into them has to include their own headers.
class DistrictController;
class FacilityController;

// The upgrade page of a district whose main building stands: the district's totals and rating
// progress, the grid of its facilities, and for the selected one its values now and at the next
// level, what it still lacks and the button that buys the level. While the district builds it
// counts down and offers to finish for diamonds. Buying goes through FacilityPurchase.
class FacilityRefitPage : public Corvane::UIBasePage
{
public:
    // Static, so the template path can be read without an instance of the page.
    static constexpr const char* Template = "Templates/UI/FacilityRefitPage";

    // ---- template widgets
    Engine::Handle<Talwen::UI::RequireConditionBar> requireConditionBar;
    Engine::Handle<Talwen::UI::RequireConditionBar> requireConditionBar2;
    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Button> closeBtn2;
    Engine::Handle<Engine::UI::Button> bgCloseBtn;
    Engine::Handle<Engine::UI::Text> titleText;
    Engine::Handle<Engine::UI::Image> titleImage;
    Engine::Handle<Engine::UI::Text> districtNameText;
    Engine::Handle<Engine::UI::Text> districtNameText2;
    Engine::Handle<Engine::UI::Text> facilityLevelText;
    Engine::Handle<Engine::UI::Text> facilityNameText;
    Engine::Handle<Engine::UI::Text> facilityInfoText;
    Engine::Handle<Engine::UI::Image> districtIcon;
    Engine::Handle<Engine::UI::Text> districtLevel;
    Engine::Handle<Engine::UI::Image> upgradeObject;
    Engine::Handle<Engine::UI::Button> upgradeBtn;
    Engine::Handle<Engine::UI::Text> upgradeDescText;
    Engine::Handle<Engine::UI::Text> upCostTimeText;
    Engine::Handle<Engine::UI::Text> upCostCashText;
    Engine::Handle<Engine::SceneObject> upgradeBtnRect;
    Engine::Handle<Engine::SceneObject> accelerateObject;
    Engine::Handle<Engine::UI::Button> accelerateBtn;
    Engine::Handle<Engine::UI::Text> accelerateText;
    Engine::Handle<Engine::SceneObject> timeSliderObject;
    Engine::Handle<Engine::SceneObject> timeSlider;
    Engine::Handle<Engine::SceneObject> levelMaxImage;
    // The grid is a component of its own with its own registration; the page only refers to it.
    Engine::Handle<FacilityRefitScrollerController> facilityRefitScrollerController;
    // Both lists are registered like the single handles, so their length comes from the template
    // and must not be assumed.
    std::vector<Engine::Handle<Engine::SceneObject>> facilityPropertyItem;
    std::vector<Engine::Handle<Engine::SceneObject>> districtPropertyItem;
    Engine::Handle<Engine::UI::Text> progressValue;
    Engine::Handle<Engine::UI::Image> progressBarForeground;
    Engine::Handle<Engine::SceneObject> psProgress;
    Engine::Handle<Engine::SceneObject> hotDogDesc;
    // These three are registered fields too: a template value replaces the default given here, so
    // code should read the member and not repeat the literal.
    std::string button_up_green = "button_up_green";
    std::string button_up_dis = "button_up_dis";
    std::string button_up_purple = "button_up_purple";
    Engine::Handle<ScreeningRoomRefitPanel> screeningRoomRefitPanel;

    // ---- state
    DistrictController* districtController = nullptr;
    // Null until a facility is assigned, just as districtController is before a district is; check
    // before dereferencing.
    FacilityController* facilityController = nullptr;
    std::int32_t facilityId = 0;
    std::int32_t level = 0;
    std::int32_t nowSelectedIndex = 0;
    std::int32_t lastFocusedId = 0;
    bool isScreeningRoom = false;
    std::int32_t diamond = 0;

    // Takes a plain pointer and no ownership passes with it.
    void Init(DistrictController* district);
    void OnOpen() override;
    void SelectFacility(std::int32_t selectIndex);
    void SelectItem(std::int32_t selectIndex);

    void OnUpgrade();
    void OnAccelerate();
    void OnCloseClick();

    // The construction countdown as last drawn (tests).
    double RemainingSeconds() const { return timeToComplete_.TotalSeconds(); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    FacilityController* FacilityAtIndex(std::int32_t index) const;
    bool DistrictBuilding() const;
    void RefreshDistrictInfo();
    void RefreshFacilityRows();
    void UpdateRefreshBtn();
    void RefreshUpgradeBtn(bool enable);
    void ProgressBarIncrease(bool playAnim);
    void SecondRefresh();
    float MainBodyUpCostTime() const;
    void AfterDiamondUse();
    void CloseToMainPage();
    void CheckShowPop();
    void RefreshRequirementBars();
    void OnRequiredConditionClicked();

    // Kept as a time span and turned into seconds only when RemainingSeconds is asked; before the
    // first countdown it is zero.
    Engine::TimeSpan timeToComplete_{};
    float upCostTime_ = 0.0f;
    float leftTime_ = 0.0f;
    float updateTimer_ = 0.0f;
    bool buildCompleted_ = false;
    bool wasBuilding_ = false;
    glm::vec2 progressInitSizeDelta_{0.0f};
    // The subscription's token is a member so that it lives exactly as long as the page.
    Corvane::ListenerToken facilityContentClick_;
};

} // namespace Lumora
