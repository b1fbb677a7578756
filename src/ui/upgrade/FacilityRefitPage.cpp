/*
 * Runs the page where a district's facilities are upgraded. Init takes the district, fills the
 * grid and totals, then selects position 0. SelectFacility is the hub: it copies the facility, its
 * id and its level into page fields, and the button, value row and requirement bar refreshes read
 * those fields, so they are only right after it has run. A purchase or the end of a construction
 * is followed by another pass through the same refreshes, so the shown figures come from the
 * controllers and the record. While the district is building, OnFrame drives a once-a-second
 * countdown that also prices the diamond speed-up.
 */
#include "ui/upgrade/FacilityRefitPage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "config/assets/AudioConfig.h"
#include "config/assets/StoreConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/DistrictData.h"
#include "config/lumora/EnumText.h"
#include "config/lumora/FacilityData.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/UiRect.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "framework/core/services/AppManager.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityPurchase.h"
#include "simulation/services/PageService.h"
#include "ui/upgrade/FacilityRefitFigures.h"
#include "ui/build/BuildTutorialChecks.h"
#include "ui/upgrade/FacilityRefitGrid.h"
#include "ui/upgrade/RefitWidgets.h"
#include "ui/upgrade/ScreeningRoomRefitPanel.h"
#include "ui/upgrade/StoreReviewRule.h"
#include "ui/widgets/UiSounds.h"
#include "world/camera/CameraController.h"

namespace Lumora
{

using Cfg::Lumora::DistrictType;
using Cfg::Lumora::FacilityDataType;
using Cfg::Lumora::FacilityType;
namespace Figures = FacilityRefitFigures;

namespace
{
// Screening room n is the district of type 104 + n.
constexpr std::int32_t ScreeningRoomTypeBase = 104;

using RefitWidgets::Show;
using RefitWidgets::Write;

// Can be null, so callers test the pointer and leave out the part that needs it.
const UIConfig* Pages() { return UIConfig::Instance(); }

// A term's translation, or the term itself when it has none.
std::string TermOrName(const std::string& term)
{
    std::string text = Corvane::Loc::GetText(term);
    return text.empty() ? term : text;
}

// Two fallbacks: the configured term first, then the enum's own name, then an empty string.
std::string PropertyNameTerm(FacilityDataType kind)
{
    const UIConfig* config = Pages();
    std::optional<std::string> term = config != nullptr ? config->GetFacilityPropertyNameIDT(kind) : std::nullopt;
    // EnumName is tested because building a std::string from a null pointer is undefined, and
    // value_or evaluates its argument even when the term exists.
    return term.value_or(std::string(Cfg::Lumora::EnumName(kind) != nullptr ? Cfg::Lumora::EnumName(kind) : ""));
}

// A value row: child 0 the name, child 1 the icon (its child 0) and the value (its child 1).
void FillValueRow(Engine::SceneObject& row, const std::string& name, FacilityDataType kind, const std::string& value,
                  bool nativeIconSize)
{
    // The refresh methods hide their rows before filling them, so a row becomes visible only here,
    // once it has something to show.
    row.SetActive(true);
    const auto& parts = row.Children();
    if (!parts.empty())
        if (auto* label = parts[0]->GetComponent<Engine::UI::Text>())
            label->SetText(name);
    // A row without a second child still keeps the name written above; only the icon and value are
    // skipped.
    if (parts.size() < 2)
        return;
    const auto& valueParts = parts[1]->Children();
    if (!valueParts.empty())
        if (auto* icon = valueParts[0]->GetComponent<Engine::UI::Image>())
        {
            // The picture is set by name from the property data. The sprite pointer serves only to
            // tell whether native sizing makes sense.
            const UIConfig* config = Pages();
            const Engine::UI::Sprite* sprite = config != nullptr ? config->GetFacilityPropertyIcon(kind) : nullptr;
            const FacilityPropertyData* data = config != nullptr ? config->GetFacilityPropertyData(kind) : nullptr;
            icon->SetSprite(data != nullptr ? data->Icon : std::string());
            if (nativeIconSize && sprite != nullptr)
                icon->SetNativeSize();
        }
    if (valueParts.size() > 1)
        if (auto* label = valueParts[1]->GetComponent<Engine::UI::Text>())
            label->SetText(value);
}

// Walks the object and its descendants depth first, so emitters nested at any depth start or stop
// together. Null is accepted, which lets callers pass an unresolved handle's result directly.
void PlayParticles(Engine::SceneObject* object, bool play)
{
    if (object == nullptr)
        return;
    for (const auto& component : object->Components())
        if (auto* emitter = dynamic_cast<Engine::ParticleEmitter*>(component.get()))
            play ? emitter->Play() : emitter->Stop(true);
    for (Engine::SceneObject* child : object->Children())
        PlayParticles(child, play);
}

// Changes whether the button reacts and what it looks like in one step, so the two cannot drift
// apart. The sprite goes on the image of the button's own object.
void SetButton(const Engine::Handle<Engine::UI::Button>& handle, bool interactable, const std::string& sprite)
{
    if (auto* button = handle.Get())
    {
        button->interactable = interactable;
        if (auto* image = button->Owner().GetComponent<Engine::UI::Image>())
            image->SetSprite(sprite);
    }
}

// Rounds down and never returns a negative: 2.9 s gives 2, 0.4 s gives 0, and a time already past
// gives 0.
std::int32_t WholeSeconds(const Engine::TimeSpan& span)
{
    const double seconds = std::floor(span.TotalSeconds());
    // The cap of 2.0e9 lies below the int32 maximum of 2147483647, so the cast cannot overflow on
    // a very distant completion time.
    return seconds > 0.0 ? static_cast<std::int32_t>(std::min(seconds, 2.0e9)) : 0;
}
} // namespace

// ---- creation and opening

void FacilityRefitPage::OnCreate()
{
    // Three separate close controls lead to the same handler, so each way out also runs the pop-up
    // check.
    for (const auto& handle : {closeBtn, closeBtn2, bgCloseBtn})
        if (auto* button = handle.Get())
            button->onClick.AddListener([this] { OnCloseClick(); });
    if (auto* button = upgradeBtn.Get())
        button->onClick.AddListener([this] { OnUpgrade(); });
    if (auto* button = accelerateBtn.Get())
        button->onClick.AddListener([this] { OnAccelerate(); });
    // The int in the message is used as a position in the district's facility list, not as a
    // facility id.
    facilityContentClick_ =
        Corvane::Messenger::AddListener<int>("OnFacilityContentClick", [this](int index) { SelectFacility(index); });
    for (const auto* handle : {&requireConditionBar, &requireConditionBar2})
        if (Talwen::UI::RequireConditionBar* bar = handle->Get())
            bar->Init(this);
    // The bar's starting size is kept because ProgressBarIncrease places the particles as a
    // fraction of this width.
    if (auto* bar = progressBarForeground.Get())
        progressInitSizeDelta_ = Engine::UI::RectOf(bar->Owner()).sizeOffset;
    // The particles stay stopped until a purchase plays them.
    PlayParticles(psProgress.Get(), false);
}

// Each step here has its counterpart in CloseToMainPage: the main page closed now is opened again
// there, and the camera backed up now is reset.
void FacilityRefitPage::OnOpen()
{
    UIBasePage::OnOpen();
    if (const UIConfig* config = Pages())
        Corvane::UIManager::Close(config->MainPage);
    if (CameraController* camera = CameraController::Existing())
        camera->BackUpCamera();
    nowSelectedIndex = 0;
}

// Goes from position to id through the district's table row, then from id to controller. The
// result is null without a district or row, for a position outside the list (5 in a list of five),
// or when no controller has that id, so callers must test it.
FacilityController* FacilityRefitPage::FacilityAtIndex(std::int32_t index) const
{
    const Cfg::Lumora::DistrictData* row = districtController != nullptr ? districtController->TbDistrictData() : nullptr;
    if (row == nullptr || index < 0 || index >= static_cast<std::int32_t>(row->FacilityIds.size()))
        return nullptr;
    FacilityController* const* found =
        districtController->FacilityControllers().Find(row->FacilityIds[static_cast<std::size_t>(index)]);
    return found != nullptr ? *found : nullptr;
}

bool FacilityRefitPage::DistrictBuilding() const { return districtController != nullptr && districtController->IsBuilding(); }

// Full construction time taken from the table entry of the main body's current level. With ten
// entries, levels 0 to 9 are accepted; anything else gives 0, which SecondRefresh draws as a full
// bar instead of dividing by it.
float FacilityRefitPage::MainBodyUpCostTime() const
{
    const FacilityController* mainBody = districtController != nullptr ? districtController->MainBodyController() : nullptr;
    const Cfg::Lumora::FacilityData* row = mainBody != nullptr ? mainBody->TbFacilityData() : nullptr;
    if (row == nullptr || mainBody->Level() < 0 || mainBody->Level() >= static_cast<std::int32_t>(row->LevelInfo.size()))
        return 0.0f;
    return static_cast<float>(row->LevelInfo[static_cast<std::size_t>(mainBody->Level())].UpCostTime);
}

void FacilityRefitPage::Init(DistrictController* district)
{
    districtController = district;
    const Cfg::Lumora::DistrictData* row = district != nullptr ? district->TbDistrictData() : nullptr;
    // The steps below take the first facility id and read levels from the record, so they need all
    // three of these.
    if (row == nullptr || row->FacilityIds.empty() || district->DistrictRecordData() == nullptr)
    {
        Engine::Log::Warning("FacilityRefitPage: no district with facilities to show");
        return;
    }
    facilityId = row->FacilityIds.front();
    facilityController = FacilityAtIndex(0);
    buildCompleted_ = false;
    // Seeded from the present state so that a construction already running when the page is filled
    // is still noticed by OnFrame when it ends.
    wasBuilding_ = district->IsBuilding();
    updateTimer_ = 0.0f;

    if (auto* grid = facilityRefitScrollerController.Get())
        grid->LoadData(*district);
    RefreshDistrictInfo();
    SelectFacility(0);
    if (DistrictBuilding())
    {
        Show(timeSlider, true);
        upCostTime_ = MainBodyUpCostTime();
    }
    ProgressBarIncrease(false);

    // The district's displayed name comes from its facility at position 0, not from the district
    // row; the title icon does come from the district row.
    const FacilityController* first = FacilityAtIndex(0);
    const Cfg::Lumora::FacilityData* firstRow = first != nullptr ? first->TbFacilityData() : nullptr;
    const std::string districtName = firstRow != nullptr ? Corvane::Loc::GetText(firstRow->IDTName) : std::string();
    Write(districtNameText, districtName);
    Write(districtNameText2, districtName);
    if (auto* image = titleImage.Get())
        image->SetSprite(row->IconName);
    // While building, UpdateRefreshBtn leaves the countdown text alone, so without this call the
    // text would stay stale until OnFrame's first full second.
    if (DistrictBuilding())
        SecondRefresh();

    // The type of the first facility decides whether this is a screening room. The panel receives
    // the room number: district type 106 gives 106 - 104 = 2.
    isScreeningRoom = firstRow != nullptr && firstRow->Type == FacilityType::ScreeningRoomMainBody;
    Show(screeningRoomRefitPanel, isScreeningRoom);
    if (auto* panel = screeningRoomRefitPanel.Get(); panel != nullptr && isScreeningRoom)
        panel->Init(*district, facilityController, static_cast<std::int32_t>(row->Type) - ScreeningRoomTypeBase);
}

// ---- the district's totals and its rating progress

void FacilityRefitPage::RefreshDistrictInfo()
{
    // Hiding every row first keeps leftovers of an earlier refresh from showing when fewer kinds
    // are listed now.
    for (const auto& handle : districtPropertyItem)
        Show(handle.Get(), false);
    const Cfg::Lumora::DistrictData* row = districtController != nullptr ? districtController->TbDistrictData() : nullptr;
    if (row == nullptr)
        return;
    const auto& kinds = row->DataShowedTypes();
    // Stops at the shorter of the two lists: six kinds with four row objects fill four rows.
    for (std::size_t i = 0; i < kinds.size() && i < districtPropertyItem.size(); ++i)
    {
        const FacilityDataType kind = kinds[i];
        // The electric room makes the power others use; its own use has no row, and the rows
        // after it keep their places.
        if (kind == FacilityDataType::CostPower && row->Type == DistrictType::ElectricRoom)
            continue;
        Engine::SceneObject* object = districtPropertyItem[i].Get();
        if (object == nullptr)
            continue;
        // The ticket price gets the total fare label here because the row shows the district's
        // figure; a facility row uses a different label for the same kind.
        const std::string name =
            TermOrName(kind == FacilityDataType::TicketPrice ? std::string("Common_Att_TotalFare") : PropertyNameTerm(kind));
        const std::int64_t value = Figures::ShownDistrictValue(row->GetDataValueCurLevel(kind));
        FillValueRow(*object, name, kind, std::to_string(value), false);
    }
}

// Compares the rating summed at the facilities' present levels with the sum they would reach at
// their last levels, and draws the share as text, bar fill and particle position.
void FacilityRefitPage::ProgressBarIncrease(bool playAnim)
{
    double atTop = 0.0;
    double now = 0.0;
    if (districtController != nullptr)
        for (const auto& [id, facility] : districtController->FacilityControllers())
        {
            const Cfg::Lumora::FacilityData* row = facility->TbFacilityData();
            // A facility without levels has no last level; counting it would ask for the rating at
            // level -1.
            if (row == nullptr || row->LevelInfo.empty())
                continue;
            // Levels count from 0, so six entries make 5 the last one.
            atTop += facility->GetValue(FacilityDataType::Rating, static_cast<std::int32_t>(row->LevelInfo.size()) - 1);
            now += facility->GetValue(FacilityDataType::Rating, facility->Level());
        }
    const Figures::RatingProgress progress = Figures::RatingProgressOf(now, atTop);
    Write(progressValue, std::to_string(progress.percent) + "%");
    if (auto* bar = progressBarForeground.Get())
        bar->SetFillAmount(progress.ratio);
    if (Engine::SceneObject* particles = psProgress.Get())
    {
        // The particles sit at the end of the filled part: with a starting width of 400 and a
        // ratio of 0.25 their x is 100. They are moved on each call but started only when asked.
        Engine::UI::RectOf(*particles).anchorOffset = {progress.ratio * progressInitSizeDelta_.x, 0.0f};
        if (playAnim)
            PlayParticles(particles, true);
    }
}

// ---- the selected facility

void FacilityRefitPage::SelectFacility(std::int32_t selectIndex)
{
    // An invalid position leaves the previous selection and its fields untouched, because nothing
    // is assigned before this test.
    const Cfg::Lumora::DistrictData* row = districtController != nullptr ? districtController->TbDistrictData() : nullptr;
    FacilityController* facility = FacilityAtIndex(selectIndex);
    if (row == nullptr || facility == nullptr || districtController->DistrictRecordData() == nullptr)
    {
        Engine::Log::Warning("FacilityRefitPage: no facility at position {} of the district", selectIndex);
        return;
    }
    nowSelectedIndex = selectIndex;
    facilityId = facility->FacilityId();
    // The level comes from the saved record. The value rows and the button area use this field, so
    // it must be set before they are refreshed.
    level = districtController->DistrictRecordData()->GetFacilityLevel(facilityId);
    facilityController = facility;

    UpdateRefreshBtn();
    Write(titleText, Cfg::Lumora::ToString(row->Type));
    Write(facilityLevelText, std::to_string(level));
    // Redraws after a purchase or a finished construction select the same facility again; the id
    // test keeps them from repeating the focus.
    if (facilityId != lastFocusedId)
    {
        districtController->FocusTo(facilityId);
        lastFocusedId = facilityId;
    }
    const Cfg::Lumora::FacilityData* facilityRow = facility->TbFacilityData();
    Write(facilityNameText, facilityRow != nullptr ? Corvane::Loc::GetText(facilityRow->IDTName) : std::string());
    Write(facilityInfoText, facilityRow != nullptr ? Corvane::Loc::GetText(facilityRow->IDTDesc) : std::string());
    RefreshFacilityRows();
    UpdateRefreshBtn();
    RefreshRequirementBars();
    if (auto* icon = districtIcon.Get())
        icon->SetSprite(facilityRow != nullptr ? facilityRow->IconName : std::string());
    Write(districtLevel, std::to_string(facility->Level()));
    Show(hotDogDesc, facilityRow != nullptr && facilityRow->Type == FacilityType::EntranceSquareHotDog);
}

// Moves only the highlight in the grid. The page's own data follows SelectFacility, so a jump made
// from code needs both calls.
void FacilityRefitPage::SelectItem(std::int32_t selectIndex)
{
    if (auto* grid = facilityRefitScrollerController.Get())
        grid->SelectCellItem(selectIndex);
}

// Fills one row per listed kind with the value at the present level and, where a further level
// exists, the value after the upgrade.
void FacilityRefitPage::RefreshFacilityRows()
{
    for (const auto& handle : facilityPropertyItem)
        Show(handle.Get(), false);
    const Cfg::Lumora::FacilityData* row = facilityController != nullptr ? facilityController->TbFacilityData() : nullptr;
    if (row == nullptr)
        return;
    // With six level entries, level 4 has a next level and level 5 does not. Testing the size as
    // well keeps level + 1 inside the table.
    const bool hasNext = !facilityController->IsMaxLevel() && level + 1 < static_cast<std::int32_t>(row->LevelInfo.size());
    const auto& kinds = row->DataShowedTypes();
    for (std::size_t i = 0; i < kinds.size() && i < facilityPropertyItem.size(); ++i)
    {
        Engine::SceneObject* object = facilityPropertyItem[i].Get();
        if (object == nullptr)
            continue;
        const FacilityDataType kind = kinds[i];
        // On the main body the ticket price keeps its normal name; on other facilities it is
        // labelled as an increase of the fare.
        const bool extraFare = kind == FacilityDataType::TicketPrice && !facilityController->IsMainBody();
        const std::string name = TermOrName(extraFare ? std::string("Common_Att_IncreaseFare") : PropertyNameTerm(kind));
        const double current = Figures::ShownFacilityValue(kind, facilityController->GetValue(kind, level));
        // Stays empty at the last level, which tells FacilityValueText that there is no next
        // figure.
        std::optional<double> next;
        if (hasNext)
            next = Figures::ShownFacilityValue(kind, facilityController->GetValue(kind, level + 1));
        FillValueRow(*object, name, kind, Figures::FacilityValueText(kind, current, next), true);
    }
}

// ---- the button area

void FacilityRefitPage::RefreshUpgradeBtn(bool enable)
{
    // The upgrade and accelerate holders share the button area, so showing one hides the other.
    Show(upgradeObject, true);
    Show(accelerateObject, false);
    if (auto* button = upgradeBtn.Get())
        button->interactable = enable;
    if (auto* image = upgradeObject.Get())
        image->SetSprite(enable ? button_up_green : button_up_dis);
    if (const UIConfig* config = Pages())
        for (const auto* handle : {&upgradeDescText, &upCostCashText})
            if (auto* label = handle->Get())
                label->color = enable ? config->textEnableColor : config->textDisableColor;
}

// Chooses the button, the price and the duration line from the selected facility and the level
// field. It returns early when nothing is selected, and it can be called alone when only the
// button may have changed.
void FacilityRefitPage::UpdateRefreshBtn()
{
    FacilityController* facility = facilityController;
    if (facility == nullptr)
        return;
    const bool building = DistrictBuilding();
    const bool atTop = facility->IsMaxLevel();
    const std::int32_t nextLevel = level + 1;
    // At the top there is no next level to read, so the time is 0 and the duration line below
    // stays hidden.
    const std::int32_t nextUpCostTime = atTop ? 0 : facility->GetIntValue(FacilityDataType::UpCostTime, nextLevel);
    Show(timeSliderObject, facility->IsMainBody() && !atTop && !building && nextUpCostTime > 0);
    Show(timeSlider, building);

    using Figures::RefitButtons;
    switch (Figures::RefitButtonsOf(atTop, building, facility->Levels().IsUpdateConditionEnough(), facility->IsMainBody()))
    {
    case RefitButtons::Upgrade:
        RefreshUpgradeBtn(true);
        break;
    case RefitButtons::Accelerate:
    {
        Show(upgradeObject, false);
        Show(accelerateObject, true);
        // Measured from the clock here because timeToComplete_ is renewed only by SecondRefresh
        // and may not be set yet for this construction.
        const Engine::TimeSpan remaining = districtController->DistrictRecordData()->BuildCompleteTime - Engine::WallClock::Now();
        const std::int32_t price = DistrictsManager::UpCostTimeToDiamond(static_cast<float>(WholeSeconds(remaining)));
        // An exact match is enough: 30 diamonds cover a price of 30.
        const bool covered = Corvane::RecordManager::Data().Diamond() >= price;
        SetButton(accelerateBtn, covered, covered ? button_up_purple : button_up_dis);
        break;
    }
    // Both cases draw the same greyed upgrade button.
    case RefitButtons::UpgradeWhileBuilding:
    case RefitButtons::UpgradeDisabled:
        RefreshUpgradeBtn(false);
        break;
    case RefitButtons::TopLevel:
        Show(upgradeObject, false);
        Show(accelerateObject, false);
        break;
    }
    Show(levelMaxImage, atTop && !building);

    if (!atTop)
    {
        const Figures::UpgradeCost cost = Figures::UpgradeCostOf(facility->GetIntValue(FacilityDataType::UpCostCash, nextLevel),
                                                                 facility->GetIntValue(FacilityDataType::UpCostDiamond, nextLevel));
        // Has to follow the switch, which may just have shown the upgrade holder; a next level
        // without a price hides it again.
        if (cost.currency == Figures::UpgradeCost::Currency::None)
            Show(upgradeObject, false);
        else if (const UIConfig* config = Pages())
        {
            const FacilityDataType currency = cost.currency == Figures::UpgradeCost::Currency::Diamond
                                                  ? FacilityDataType::UpCostDiamond
                                                  : FacilityDataType::UpCostCash;
            Write(upCostCashText, config->GetFacilityPropertyTMPIcon(currency, false).value_or("") +
                                      Corvane::UIManager::GetGoldStr(cost.amount));
        }
        // During a construction these two texts belong to SecondRefresh, and writing the next
        // level's duration here would overwrite the countdown.
        if (!building)
        {
            const std::string duration = Corvane::UIManager::GetCDStringRemoveZero(nextUpCostTime);
            Write(upCostTimeText, duration);
            // Must come before the last step of this method, which reads whether the line is still
            // active.
            if (duration == "-1s")
                Show(timeSliderObject, false);
            diamond = DistrictsManager::UpCostTimeToDiamond(static_cast<float>(nextUpCostTime));
            Write(accelerateText, std::to_string(diamond));
        }
    }
    // The duration line and the countdown share the one text; it shows with either.
    const Engine::SceneObject* line = timeSliderObject.Get();
    Show(upCostTimeText, building || (line != nullptr && line->ActiveSelf()));
}

// ---- buying

void FacilityRefitPage::OnUpgrade()
{
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->UpgradeItem);
    // Looked up again from the position, and the level is read from the controller, so the costs
    // below belong to the facility's state at the click.
    FacilityController* facility = FacilityAtIndex(nowSelectedIndex);
    if (facility == nullptr)
        return;
    facilityController = facility;
    facilityId = facility->FacilityId();
    level = facility->Level();
    // Taken before the purchase, because the selection refresh afterwards reloads the level. At
    // level 3 this is the price listed for level 4.
    const std::int32_t cashCost = facility->GetIntValue(FacilityDataType::UpCostCash, level + 1);
    const std::int32_t diamondCost = facility->GetIntValue(FacilityDataType::UpCostDiamond, level + 1);

    // The button was live at the last redraw; a purse or a condition that fell since is refused
    // by the purchase, and the page shows why instead of paying.
    const FacilityPurchase::Outcome outcome = FacilityPurchase::Buy(*facility);
    if (outcome == FacilityPurchase::Outcome::Refused)
    {
        Engine::Log::Info("FacilityRefitPage: the upgrade of facility {} no longer holds; nothing paid", facilityId);
        SelectFacility(nowSelectedIndex);
        return;
    }
    // A purchase either starts a construction or is finished at once; only the first needs the
    // time slider.
    const bool timed = outcome == FacilityPurchase::Outcome::ConstructionStarted;
    if (timed)
        Show(timeSlider, true);

    // -1 redraws the visible rows and keeps the current selection.
    if (auto* grid = facilityRefitScrollerController.Get())
        grid->SelectCellItem(-1);
    RefreshDistrictInfo();
    ProgressBarIncrease(true);
    SelectFacility(nowSelectedIndex);

    const Cfg::Lumora::FacilityData* facilityRow = facility->TbFacilityData();
    const Cfg::Lumora::DistrictData* districtRow = districtController->TbDistrictData();
    Corvane::AnalyticsUtil::OnLevelUp(facility->IsMainBody(),
                                      districtRow != nullptr ? Cfg::Lumora::ToString(districtRow->Type) : std::string(),
                                      facilityRow != nullptr ? Cfg::Lumora::ToString(facilityRow->Type) : std::string(),
                                      level + 1, cashCost, diamondCost);
    if (DistrictBuilding())
        SecondRefresh();
    if (auto* panel = screeningRoomRefitPanel.Get(); panel != nullptr && isScreeningRoom)
        panel->OnFacilityUpdate();

    // A timed upgrade of another facility stays on this page; only the main body hands over to the
    // build page. The district and facility are held in locals, so nothing after the close reads
    // the page's fields.
    if (timed && facility->IsMainBody())
    {
        // The build page counts the construction down from here.
        DistrictController* district = districtController;
        if (const UIConfig* config = Pages())
            Corvane::UIManager::Close(config->FacilityRefitPage);
        PageService::Get().OpenDistrictBuildPage(*district);
        district->FocusTo(facility->FacilityId());
    }
}

// ---- the construction countdown

void FacilityRefitPage::SecondRefresh()
{
    if (districtController == nullptr || districtController->DistrictRecordData() == nullptr)
        return;
    // Taken from the completion time each time rather than counted down, so slow or skipped frames
    // do not make it drift.
    timeToComplete_ = districtController->DistrictRecordData()->BuildCompleteTime - Engine::WallClock::Now();
    const std::int32_t remaining = WholeSeconds(timeToComplete_);
    Write(upCostTimeText, Corvane::UIManager::GetCDStringRemoveZero(remaining));
    upCostTime_ = MainBodyUpCostTime();
    // Holds the time already passed: a total of 60 s with 45 s remaining gives 15, which fills the
    // slider to 0.25.
    leftTime_ = upCostTime_ - static_cast<float>(remaining);
    // The clamp keeps the fill within 0 and 1 when the remaining time exceeds the table's total,
    // for example.
    if (Engine::SceneObject* slider = timeSlider.Get(); slider != nullptr && !slider->Children().empty())
        if (auto* fill = slider->Children().front()->GetComponent<Engine::UI::Image>())
            fill->SetFillAmount(upCostTime_ > 0.0f ? std::clamp(leftTime_ / upCostTime_, 0.0f, 1.0f) : 1.0f);
    Write(accelerateText, std::to_string(DistrictsManager::UpCostTimeToDiamond(static_cast<float>(remaining))));
}

// Refreshes the countdown about once a second and redraws the page once when the construction
// ends.
void FacilityRefitPage::OnFrame()
{
    if (districtController == nullptr || !IsOpened())
        return;
    const bool building = DistrictBuilding();
    if (building)
    {
        updateTimer_ += Engine::Time::DeltaTime();
        if (updateTimer_ >= 1.0f)
        {
            // Dropping the surplus is harmless to the countdown: frames of 0.4 s trigger at 1.2 s
            // and start again from 0, but the shown time is read from the clock.
            updateTimer_ = 0.0f;
            SecondRefresh();
            // If the check does not end the construction, the flag stays set and the next second
            // tries again.
            if (WholeSeconds(timeToComplete_) <= 0)
            {
                districtController->CheckBuildComplete(true);
                buildCompleted_ = true;
            }
        }
    }
    // The district's own completion check may come first: the end of the construction is seen
    // either way.
    if ((buildCompleted_ || wasBuilding_) && !DistrictBuilding())
    {
        buildCompleted_ = false;
        if (auto* grid = facilityRefitScrollerController.Get())
            grid->SelectCellItem(-1);
        RefreshDistrictInfo();
        ProgressBarIncrease(false);
        SelectFacility(nowSelectedIndex);
    }
    // True only if the district was building both at the start of the frame and now, so the redraw
    // above is not repeated on the next frame.
    wasBuilding_ = building && DistrictBuilding();
}

void FacilityRefitPage::OnAccelerate()
{
    Talwen::UI::PlayClickSound();
    // The construction may have ended since the button was drawn; then nothing is charged and the
    // button is only redrawn.
    if (!DistrictBuilding())
    {
        UpdateRefreshBtn();
        return;
    }
    // Uses the time from the last SecondRefresh, so the cost matches the price that call wrote on
    // the button.
    const std::int32_t cost = DistrictsManager::UpCostTimeToDiamond(static_cast<float>(WholeSeconds(timeToComplete_)));
    // The cost is captured by value, so the analytics report the confirmed figure even though the
    // speed-up changes the times first. A false result only redraws the button.
    if (!Corvane::UIManager::ConfirmDiamondUse(cost, [this, cost] {
            AfterDiamondUse();
            Corvane::AnalyticsUtil::OvyDiamondUse(cost, "speedup_building");
            Corvane::AnalyticsUtil::OnUseDiamondToShortenWaitTime();
            OnCloseClick();
        }))
        UpdateRefreshBtn();
}

void FacilityRefitPage::AfterDiamondUse()
{
    // Passes the full duration, not the rest: with 200 s left of 600 it passes 600. It must run
    // before upCostTime_ is reloaded below.
    districtController->BuildingSpeedUp(static_cast<std::int32_t>(upCostTime_));
    if (Engine::SceneObject* slider = timeSlider.Get(); slider != nullptr && !slider->Children().empty())
        if (auto* fill = slider->Children().front()->GetComponent<Engine::UI::Image>())
            fill->SetFillAmount(0.0f);
    upCostTime_ = MainBodyUpCostTime();
    Show(timeSlider, false);
    // The whole accelerate holder goes, not only its button, so the next construction shows it.
    Show(accelerateObject, false);
    Show(upgradeObject, true);
    if (auto* grid = facilityRefitScrollerController.Get())
        grid->LoadData(*districtController);
    // Runs last because it settles which button is really shown, overriding the provisional state
    // set above.
    SelectFacility(0);
}

// ---- closing

void FacilityRefitPage::CloseToMainPage()
{
    // Shared by the close buttons and the requirement jump. It shows no pop-up itself, so a jump
    // is not interrupted by one.
    Talwen::UI::PlayCloseSound();
    if (districtController != nullptr)
        districtController->DeFocusCurrent();
    if (CameraController* camera = CameraController::Existing())
        camera->ResetCamera();
    if (const UIConfig* config = Pages())
    {
        Corvane::UIManager::Close(config->FacilityRefitPage);
        Corvane::UIManager::Open(config->MainPage);
    }
}

// The pop-up check comes second so that a pop-up opens after the main page, not before it.
void FacilityRefitPage::OnCloseClick()
{
    CloseToMainPage();
    CheckShowPop();
}

// Opens at most one thing per close, in this order: a tutorial phase, the rating page, then the
// one-time pack.
void FacilityRefitPage::CheckShowPop()
{
    if (BuildTutorialChecks::StartPhaseAfterClosing())
        return;
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const UIConfig* config = Pages();
    // Summed over the districts table, not just the district that was on this page.
    const double rating = Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(FacilityDataType::Rating);
    const std::optional<StoreReviewRatings> reviewRatings = GameStoreReviewRatings();
    // CheckRatingForUs stands last, so it runs only when no review is recorded and the rating
    // limits are available.
    if (!Corvane::AppManager::IsStoreReviewed() && reviewRatings && CheckRatingForUs(record, rating, *reviewRatings))
    {
        if (config != nullptr)
            Corvane::UIManager::Open(config->RatePage);
        return;
    }
    const StoreConfig* store = StoreConfig::Instance();
    // Reaching the configured rank exactly is enough.
    if (store != nullptr && rating >= store->rankForOnlyOncePack && record.IsOnlyOncePackReady() && config != nullptr)
        Corvane::UIManager::Open(config->OnlyOncePackPage);
}

// ---- the requirement bars

void FacilityRefitPage::RefreshRequirementBars()
{
    // Both bars get the same district, facility and click handler. SelectFacility calls this after
    // setting the facility, so the bars follow the current selection.
    for (const auto* handle : {&requireConditionBar, &requireConditionBar2})
        if (Talwen::UI::RequireConditionBar* bar = handle->Get())
            bar->Refresh(districtController, facilityController, [this] { OnRequiredConditionClicked(); });
}

void FacilityRefitPage::OnRequiredConditionClicked()
{
    Talwen::UI::RequireConditionBar* bar = requireConditionBar.Get();
    const FacilityController* facility = facilityController;
    // What must grow is this district's own main body: it is selected, and the page stays.
    if (bar != nullptr && facility != nullptr && districtController != nullptr &&
        bar->CurRequireConditionType == Talwen::UI::RequireConditionType::DistrictLevelNotEnough &&
        facility->Levels().PreDistrictId() == districtController->DistrictId())
    {
        // The first call switches the page's data, the second moves the grid's highlight to match.
        SelectFacility(0);
        SelectItem(0);
        return;
    }
    CloseToMainPage();
    // The jump waits until the close has completed. The handle is captured instead of the pointer
    // because the bar may be gone by then, and Get tells whether it still exists.
    OnCloseComplete.AddListener([handle = requireConditionBar] {
        if (Talwen::UI::RequireConditionBar* live = handle.Get())
            live->Jump();
    });
}

} // namespace Lumora
