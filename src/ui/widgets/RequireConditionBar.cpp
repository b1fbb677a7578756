/*
 * Shows why a facility cannot be upgraded and leads the player to the remedy. Refresh stores the
 * district and facility, finds the first unmet condition and sets the text and button to match. A
 * tap on the button plays a sound and runs the callback given to Refresh; the move itself is in
 * Jump, meant for after the carrying page has closed. Jump works from the handles Refresh stored,
 * so Refresh has to come first.
 */
#include "ui/widgets/RequireConditionBar.h"

#include "config/assets/UIConfig.h"
#include "config/lumora/DistrictData.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "ui/shop/ShopPage.h"
#include "ui/widgets/UiSounds.h"
#include "world/camera/CameraController.h"
#include "world/camera/OrthoCamera.h"

namespace Talwen::UI
{

using Lumora::DistrictController;
using Lumora::FacilityController;

namespace
{
// Callers have to handle null: there may be no districts manager.
Lumora::DistrictController* FindDistrict(std::int32_t districtId)
{
    Lumora::DistrictsManager* districts = Lumora::DistrictsManager::Existing();
    return districts != nullptr ? districts->GetDistrict(districtId) : nullptr;
}

// Empty when the district or its table row is missing; the requirement text is then formatted
// without a name.
std::string DistrictName(std::int32_t districtId)
{
    const DistrictController* district = FindDistrict(districtId);
    const Cfg::Lumora::DistrictData* row = district != nullptr ? district->TbDistrictData() : nullptr;
    return row != nullptr ? Corvane::Loc::GetText(row->IDTName) : std::string();
}

void SetShown(Engine::SceneObject& object, bool shown)
{
    if (object.ActiveSelf() != shown)
        object.SetActive(shown);
}
} // namespace

DistrictController* RequireConditionBar::District() const { return districtController.Get(); }

FacilityController* RequireConditionBar::Facility() const { return facilityController.Get(); }

// The order of the checks decides what the player sees: short of both power and cash, the bar
// names power, and cash comes up only once power is met.
RequireConditionType RequireConditionBar::FirstUnmetCondition(const FacilityController& facility)
{
    if (facility.DistrictIsBuilding() || facility.IsMaxLevel())
        return RequireConditionType::None;
    const Lumora::FacilityLevels& levels = facility.Levels();
    if (!levels.IsUpdateRankEnough())
        return RequireConditionType::RankNotEnough;
    if (!levels.IsUpdatePowerEnough())
        return RequireConditionType::PowerNotEnough;
    if (!levels.IsUpdateDistrictLevelEnough())
        return RequireConditionType::DistrictLevelNotEnough;
    if (!levels.IsUpdateCashEnough())
        return RequireConditionType::CashNotEnough;
    if (!levels.IsUpdateDiamondEnough())
        return RequireConditionType::DiamondNotEnough;
    return RequireConditionType::None;
}

void RequireConditionBar::EnsureBuilt()
{
    if (built)
        return;
    // Set before the build is tried, so a missing template is logged once and not retried on each
    // refresh.
    built = true;
    // Only an unset text triggers the build; a page that supplies its own text keeps its own
    // button setting too, even an unset one.
    if (requireConditionText.Get() == nullptr && !barTemplate.empty())
    {
        const Engine::Template* look = Engine::Resources::LoadTemplate(barTemplate);
        Engine::SceneObject* instance = look != nullptr ? look->CreateInstance(&Owner()) : nullptr;
        if (instance == nullptr)
            Engine::Log::Error("RequireConditionBar: no bar template '{}'", barTemplate);
        else
        {
            if (Engine::SceneObject* text = instance->FindChild("Text"))
                requireConditionText = text->GetComponent<Engine::UI::Text>();
            if (Engine::SceneObject* button = instance->FindChild("Button"))
                requireConditionBtn = button->GetComponent<Engine::UI::Button>();
        }
    }
    // The built flag keeps this to one listener; a second would run the callback twice per tap.
    // The callback is looked up at the tap, so the one from the latest Refresh runs.
    if (Engine::UI::Button* button = requireConditionBtn.Get())
        button->onClick.AddListener([this] {
            PlayClickSound();
            if (conditionClicked)
                conditionClicked();
        });
}

std::string RequireConditionBar::ConditionText(RequireConditionType type, const FacilityController& facility) const
{
    switch (type)
    {
    case RequireConditionType::RankNotEnough:
        return Corvane::Loc::GetText(IDTConditionRankNoEnough);
    case RequireConditionType::PowerNotEnough:
        return Corvane::Loc::GetText(IDTConditionPowerNotEnough);
    // The one text with arguments: the predecessor district's name and level.
    case RequireConditionType::DistrictLevelNotEnough:
        return Corvane::Loc::GetModelText(IDTRequire, DistrictName(facility.Levels().PreDistrictId()),
                                          facility.Levels().PreDistrictLevel());
    case RequireConditionType::CashNotEnough:
        return Corvane::Loc::GetText(IDTConditionCashNotEnough);
    case RequireConditionType::DiamondNotEnough:
        return Corvane::Loc::GetText(IDTConditionDiamondNotEnough);
    case RequireConditionType::None:
        break;
    }
    return {};
}

// A null district or facility is accepted and leaves the bar hidden.
void RequireConditionBar::Refresh(DistrictController* district, FacilityController* facility,
                                  std::function<void()> onConditionClicked)
{
    EnsureBuilt();
    districtController = district;
    facilityController = facility;
    conditionClicked = std::move(onConditionClicked);

    // Everything starts hidden, so the early returns below leave no stale bar or condition behind.
    CurRequireConditionType = RequireConditionType::None;
    SetShown(Owner(), false);
    Engine::UI::Button* button = requireConditionBtn.Get();
    if (button != nullptr)
        SetShown(button->Owner(), false);
    if (district == nullptr || facility == nullptr)
        return;

    const RequireConditionType type = FirstUnmetCondition(*facility);
    CurRequireConditionType = type;
    if (type == RequireConditionType::None)
        return;
    if (Engine::UI::Text* text = requireConditionText.Get())
        text->SetText(Lumora::UIConfig::GetTMPIconByName(WarningTMPIconName, false) + ConditionText(type, *facility));
    SetShown(Owner(), true);
    if (button != nullptr)
    {
        // A short rating leaves the text up without a button, since Jump has no destination for
        // it.
        const bool canGo = type != RequireConditionType::RankNotEnough;
        button->interactable = canGo;
        SetShown(button->Owner(), canGo);
    }
}

void RequireConditionBar::OpenDistrictFocused(DistrictController& district)
{
    district.OpenRefitPage();
    // Closing the page that opens returns the camera to this district, not to where the jump began.
    Lumora::OrthoCamera::OnFocusComplete.Add([](Engine::SceneObject*) {
        if (Lumora::CameraController* camera = Lumora::CameraController::Existing())
            camera->BackUpCamera();
    });
}

// The tab is a ShopPageId cast to int, selected once the page is open.
void RequireConditionBar::OpenShopAt(int tab)
{
    const Lumora::UIConfig* pages = Lumora::UIConfig::Instance();
    // The configured page wins; without a config instance the page's own template constant is
    // used.
    auto* shop = Corvane::UIManager::Open<Lumora::ShopPage>(pages != nullptr ? pages->ShopPage : Lumora::ShopPage::Template, true);
    if (shop != nullptr)
        shop->SetChildPos(tab);
    Corvane::AnalyticsUtil::OnShopEnter("building_require");
}

void RequireConditionBar::Jump()
{
    PlayClickSound();
    // Evaluated again: what the player did meanwhile may have met the condition.
    const FacilityController* facility = facilityController.Get();
    // A missing district or facility counts as None, so Jump then only plays the sound and clears
    // the listeners.
    const RequireConditionType type =
        facility != nullptr && districtController.Get() != nullptr ? FirstUnmetCondition(*facility) : RequireConditionType::None;
    switch (type)
    {
    case RequireConditionType::PowerNotEnough:
        // The room is found by type in the table, then by its id among the districts; if either
        // lookup fails, nothing is opened.
        if (const Cfg::Lumora::DistrictData* row =
                Cfg::Lumora::TableManager::TbDistricts().GetDataByType(Cfg::Lumora::DistrictType::ElectricRoom))
            if (DistrictController* electricRoom = FindDistrict(row->Id))
                OpenDistrictFocused(*electricRoom);
        break;
    case RequireConditionType::DistrictLevelNotEnough:
        // The facility cannot be null here: this type comes only from FirstUnmetCondition, which
        // ran on it.
        if (DistrictController* predecessor = FindDistrict(facility->Levels().PreDistrictId()))
            OpenDistrictFocused(*predecessor);
        break;
    case RequireConditionType::CashNotEnough:
        OpenShopAt(static_cast<int>(Lumora::ShopPageId::Cash));
        break;
    case RequireConditionType::DiamondNotEnough:
        OpenShopAt(static_cast<int>(Lumora::ShopPageId::Diamond));
        break;
    case RequireConditionType::RankNotEnough:
    case RequireConditionType::None:
        break;
    }
    // Clears all close listeners of the page, not just one for this jump, so a later close does
    // not jump again. Anything else that listens there has to be added anew.
    if (Corvane::UIBasePage* page = basePage.Get())
        page->OnCloseComplete.RemoveAllListeners();
}

} // namespace Talwen::UI
