#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"

namespace Talwen::UI
{

// The condition that blocks a facility's next level, as the requirement bar names it.
enum class RequireConditionType
{
    None = 0,
    DistrictLevelNotEnough = 1,
    RankNotEnough = 2,
    PowerNotEnough = 3,
    CashNotEnough = 4,
    DiamondNotEnough = 5,
};

// The one-line bar of the build and upgrade pages naming the first condition that blocks a
// facility's next level, with a button that closes the page and goes where the condition can be
// met: the electric room, the predecessor district, the shop's cash or diamond tab. A rating that
// is short has nowhere to go, so it is shown without the button.
//
// The page template either names the bar's text and button, or leaves them unset: the bar then
// builds its look from barTemplate under its own object the first time it is refreshed.
class RequireConditionBar : public Engine::Component
{
public:
    static constexpr const char* WarningTMPIconName = "WarningDistrict";
    static constexpr const char* DefaultTemplate = "Templates/UI/RequireConditionBar";

    Engine::Handle<Engine::UI::Button> requireConditionBtn;
    Engine::Handle<Engine::UI::Text> requireConditionText;
    std::string barTemplate = DefaultTemplate;

    std::string IDTRequire = "Common_Tips_RequireDistrict";
    std::string IDTConditionPowerNotEnough = "Common_Tips_NoPower";
    std::string IDTConditionCashNotEnough = "Common_Tips_NoMoney";
    std::string IDTConditionRankNoEnough = "Common_Tips_Mark";
    std::string IDTConditionDiamondNotEnough = "Common_Tips_NoDiamonds";

    RequireConditionType CurRequireConditionType = RequireConditionType::None;

    // The page that carries the bar: its closing runs the jump.
    void Init(Corvane::UIBasePage* page) { basePage = page; }
    void Refresh(Lumora::DistrictController* district, Lumora::FacilityController* facility,
                 std::function<void()> onConditionClicked);
    // The way to the unmet condition, once the carrying page has closed; runs once per tap.
    void Jump();

    // The first unmet condition of the facility's next level in the order rating, power,
    // predecessor district, cash, diamonds; None while the district builds or at the top level.
    static RequireConditionType FirstUnmetCondition(const Lumora::FacilityController& facility);

    Lumora::DistrictController* District() const;
    Lumora::FacilityController* Facility() const;

private:
    void EnsureBuilt();
    std::string ConditionText(RequireConditionType type, const Lumora::FacilityController& facility) const;
    static void OpenDistrictFocused(Lumora::DistrictController& district);
    static void OpenShopAt(int tab);

    Engine::Handle<Lumora::DistrictController> districtController;
    Engine::Handle<Lumora::FacilityController> facilityController;
    std::function<void()> conditionClicked;
    Engine::Handle<Corvane::UIBasePage> basePage;
    bool built = false;
};

} // namespace Talwen::UI
