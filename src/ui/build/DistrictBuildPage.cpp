/*
 * Shows one district's construction, either as an offer to build or as a countdown with ways to
 * shorten it. Init must supply the district first; its main body provides the level, costs and
 * conditions that the redraw functions read. RefreshBuildingInfo stores timeToComplete, which both
 * the per-second update and the diamond price then use. Purchases, videos and diamonds change the
 * district first and then either redraw the page or close it. Every way out goes through
 * OnCloseClick, which brings back the main page and the camera and then looks for a tutorial phase
 * to start.
 */
#include "ui/build/DistrictBuildPage.h"

#include <algorithm>

#include "config/assets/AudioConfig.h"
#include "config/assets/GameConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/DistrictData.h"
#include "config/lumora/FacilityData.h"
#include "engine/core/WallClock.h"
#include "engine/schedule/Time.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/SceneObjectExtensions.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "services/AdMgr.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityPurchase.h"
#include "simulation/services/SeasonPassService.h"
#include "simulation/services/TutorialService.h"
#include "ui/build/BuildTutorialChecks.h"
#include "ui/services/PageBinding.h"
#include "ui/shop/offers/DiamondBuyPop.h"
#include "ui/widgets/UiSounds.h"
#include "world/camera/CameraController.h"

namespace Lumora
{

using Cfg::Lumora::FacilityDataType;
using Corvane::UIManager;

namespace
{
// Ties the button-shown reports in UpdateAdInfo to the count that OnCloseClick resets.
constexpr Corvane::VideoSceneId Placement = Corvane::VideoSceneId::accessBuild;

void SetShown(Engine::SceneObject* object, bool shown)
{
    // Redraws come every second, so an object already in the wanted state is left alone.
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

template <typename T>
void SetShown(const Engine::Handle<T>& handle, bool shown)
{
    if (T* target = handle.Get())
    {
        // A scene object is switched itself; for a component, such as a button, its owning object
        // is switched.
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            SetShown(target, shown);
        else
            SetShown(&target->Owner(), shown);
    }
}

void SetText(const Engine::Handle<Engine::UI::Text>& label, std::string text)
{
    if (Engine::UI::Text* target = label.Get())
        target->SetText(std::move(text));
}

// Without a config or an icon the result is empty and the label shows its value alone.
std::string PropertyIcon(FacilityDataType type)
{
    const UIConfig* config = UIConfig::Instance();
    return config != nullptr ? config->GetFacilityPropertyTMPIcon(type, false).value_or("") : std::string();
}

void PlayAudio(std::string AudioConfig::*clip)
{
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->*clip);
}

// Opening, closing and the IsOpened test must all use the same name for a page, so each one gets
// it here, with the fallback when there is no config.
std::string PageTemplate(std::string UIConfig::*page, const char* fallback)
{
    const UIConfig* config = UIConfig::Instance();
    return config != nullptr ? config->*page : std::string(fallback);
}

const GameConfig& Config()
{
    // Static, because the function returns a reference that has to outlive the call.
    static const GameConfig defaults;
    const GameConfig* config = GameConfig::Instance();
    return config != nullptr ? *config : defaults;
}

bool IsNovice() { return TutorialService::Get().IsNovice(); }
} // namespace

void DistrictBuildPage::OnCreate()
{
    OnPress(closeBtn, [this] { OnCloseClick(); });
    OnPress(bgCloseBtn, [this] { OnCloseClick(); });
    OnPress(buildBtn, [this] { OnBuildClick(); });
    OnPress(diamondBtn, [this] { OnDiamondClick(); });
    // The offer asks the ad layer on both buttons' taps; the page only sounds them.
    OnPress(adBtn, [] { Talwen::UI::PlayClickSound(); });
    OnPress(btnSkipAd, [] { Talwen::UI::PlayClickSound(); });
    // The reward is tied to the finished video rather than to a tap, so a tap alone shortens
    // nothing.
    if (RewardVideoOffer* offer = adOffer.Get())
        offer->SetReward([this] { OnVideoWatched(); });
    if (Talwen::UI::RequireConditionBar* bar = requireConditionBar.Get())
        bar->Init(this);
}

void DistrictBuildPage::OnOpen()
{
    // OnCloseClick leaves this true; if it stayed so on reopening, the page could neither close
    // nor count down.
    closing = false;
    UIBasePage::OnOpen();
    UIManager::Close(PageTemplate(&UIConfig::MainPage, "Templates/UI/MainPage"));
    // The counterpart of ResetCamera in OnCloseClick.
    if (CameraController* camera = CameraController::Existing())
        camera->BackUpCamera();
}

void DistrictBuildPage::Init(DistrictController* district)
{
    districtController = district;
    mainBodyController = district != nullptr ? district->MainBodyController() : nullptr;
    // The ad count and ad cool-down are kept under this id; it is 0 when there is no main body.
    mainBodyId = MainBody() != nullptr ? MainBody()->FacilityId() : 0;
    RefreshPage();
    // Comes after the redraw, so a tutorial step that starts here finds the page filled in.
    if (district != nullptr)
        BuildTutorialChecks::StartPhaseOnOpening(*district);
}

void DistrictBuildPage::RefreshPage()
{
    // The functions called below use both pointers without testing them again.
    if (District() == nullptr || MainBody() == nullptr)
        return;
    RefreshBaseInfo();
    if (Talwen::UI::RequireConditionBar* bar = requireConditionBar.Get())
        bar->Refresh(District(), MainBody(), [this] { OnRequiredConditionClicked(); });
    RefreshStateLine();
    RefreshBuildPanel();
    RefreshBuildingInfo();
    UpdateAdInfo();
}

void DistrictBuildPage::RefreshBaseInfo()
{
    if (const Cfg::Lumora::DistrictData* row = District()->TbDistrictData())
    {
        SetText(districtNameText, Corvane::Loc::GetText(row->IDTName));
        if (Engine::UI::Image* thumbnail = districtThumbnailImage.Get())
        {
            const UIConfig* config = UIConfig::Instance();
            // An unknown sprite name leaves the thumbnail as it was.
            if (config != nullptr && config->GetSpriteByName(row->PreviewIcon) != nullptr)
                thumbnail->SetSprite(row->PreviewIcon);
        }
    }
    if (const Cfg::Lumora::FacilityData* row = MainBody()->TbFacilityData())
        SetText(districtDescText, Corvane::Loc::GetText(row->IDTDesc));
}

// Builds one line from the warning icon, a single requirement and the power cost. A required rank
// takes precedence over a required district: rank 5 gives the rank label followed by ",5", and a
// predecessor is named only if no rank is asked for. With neither, the requirement stays empty and
// counts as met, so just the power cost follows.
std::string DistrictBuildPage::RequirementLine() const
{
    const FacilityLevels& levels = MainBody()->Levels();
    std::string line = UIConfig::GetTMPIconByName(WarningTMPIconName, false) + Corvane::Loc::GetText(IDTRequire);
    std::string requirement;
    bool met = true;
    if (levels.UpRequireRank() > 0)
    {
        requirement = Corvane::Loc::GetText(IDTRank) + "," + std::to_string(levels.UpRequireRank());
        met = levels.IsUpdateRankEnough();
    }
    else if (levels.PreDistrictId() > 0)
    {
        const DistrictsManager* districts = DistrictsManager::Existing();
        const DistrictController* predecessor = districts != nullptr ? districts->GetDistrict(levels.PreDistrictId()) : nullptr;
        const Cfg::Lumora::DistrictData* row = predecessor != nullptr ? predecessor->TbDistrictData() : nullptr;
        requirement = (row != nullptr ? Corvane::Loc::GetText(row->IDTName) : std::string()) + "," +
                      std::to_string(levels.PreDistrictLevel());
        met = levels.IsUpdateDistrictLevelEnough();
    }
    if (!met)
    {
        const UIConfig* config = UIConfig::Instance();
        // An unmet requirement is wrapped in a colour tag, plain red if there is no config to name
        // the warning colour.
        const Engine::Color warning = config != nullptr ? config->textWarningColor : Engine::Color{1, 0, 0, 1};
        requirement = "<color=" + Corvane::ColorExtensions::ToHex({warning.r, warning.g, warning.b, warning.a}) + ">" +
                      requirement + "</color>";
    }
    return line + requirement + "  " + PropertyIcon(FacilityDataType::Power) + " " + std::to_string(levels.UpCostPower());
}

void DistrictBuildPage::RefreshStateLine()
{
    if (District()->IsBuilding())
    {
        const std::int32_t level = MainBody()->Level();
        // Level 1 or below is a first construction; from level 2 on the text speaks of an upgrade
        // and names the level.
        SetText(stateInfoText, level <= 1 ? Corvane::Loc::GetText(IDTBuilding)
                                          : Corvane::Loc::GetModelText(IDTUpdating, std::to_string(level)));
        return;
    }
    SetText(stateInfoText, RequirementLine());
}

void DistrictBuildPage::RefreshBuildPanel()
{
    const bool building = District()->IsBuilding();
    // The build button with its duration and the countdown panel are never shown together. While
    // building, the price labels are hidden, so they are not filled in.
    SetShown(buildBtn, !building);
    SetShown(BuildDurationPanel, !building);
    SetShown(buildingInfoPanel, building);
    if (building)
        return;
    const FacilityLevels& levels = MainBody()->Levels();
    SetText(buildCashCountText, PropertyIcon(FacilityDataType::UpCostCash) + " " + UIManager::GetGoldStr(levels.UpCostCash()));
    SetText(buildDurationText,
            PropertyIcon(FacilityDataType::UpCostTime) + " " + UIManager::GetCDStringRemoveZero(levels.UpCostTime()));
    // OnBuildClick does not rely on this state, since conditions can change after the redraw.
    if (Engine::UI::Button* button = buildBtn.Get())
        UIManager::ChangeGreenButtonTextColorInteractable(*button, levels.IsUpdateConditionEnough());
}

void DistrictBuildPage::RefreshBuildingInfo()
{
    const Corvane::DistrictRecordData* record = District()->DistrictRecordData();
    if (record == nullptr)
        return;
    // Worked out from the stored completion time on each call, so the countdown does not drift
    // with frame times. The value is negative once that time has passed, which is why the label is
    // held at 0.
    timeToComplete = record->BuildCompleteTime - Engine::WallClock::Now();
    const std::int64_t remaining = timeToComplete.WholeSeconds();
    SetText(buildingProgressText, UIManager::GetCDStringRemoveZero(static_cast<std::int32_t>(std::max<std::int64_t>(remaining, 0))));
    const std::int32_t duration = MainBody()->Levels().UpCostTime();
    // With a duration of 120 and 30 seconds left, the bar stands at 90/120 = 0.75. A duration of 0
    // shows it full and avoids the division.
    if (Engine::UI::Image* fill = BuildingProgressForeground.Get())
        fill->fillAmount = duration > 0 ? std::clamp(static_cast<float>(duration - remaining) / static_cast<float>(duration), 0.0f, 1.0f)
                                        : 1.0f;
    // Matches OnDiamondClick, which finishes the construction without a charge for a novice.
    if (IsNovice())
        SetText(diamondCountText, Corvane::Loc::GetText(IDTFinishFree));
    else
        SetText(diamondCountText, PropertyIcon(FacilityDataType::UpCostDiamond) + " " +
                                      std::to_string(DistrictsManager::UpCostTimeToDiamond(static_cast<float>(timeToComplete.TotalSeconds()))));
}

// Settles on one of three looks: a disabled ad button with the reason, the skip button for a
// player without ads, or the ad button, live only if a video is ready. It runs on each redraw and
// once a second during the countdown, so a cool-down that ends or a video that loads shows up
// without a tap.
void DistrictBuildPage::UpdateAdInfo()
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const GameConfig& config = Config();
    const std::int32_t left = record.GetAccBuildAdLeftCount(mainBodyId);
    SetText(adCountDownText, Corvane::Loc::GetModelText(IDTAdTimeRemain, std::to_string(left) + "/" +
                                                                             std::to_string(config.ADAccBuildTotalCount)));
    // Both buttons go off first, so each branch needs to show just its own.
    SetShown(adBtn, false);
    SetShown(btnSkipAd, false);
    const std::int64_t coolDown = record.GetAccBuildAdCd(mainBodyId).WholeSeconds();
    AdButton* button = adBtn.Get();
    RewardVideoOffer* offer = adOffer.Get();
    // The time named here comes from the same formula that OnVideoWatched applies.
    const std::string reduceText = Corvane::Loc::GetText(IDTReduceTime) + " " +
                                   UIManager::GetCDStringRemoveZero(config.GetAccBuildAdTime(MainBody()->Levels().UpCostTime()));

    if (left <= 0 || coolDown > 0)
    {
        // The offer would show the button live as soon as a video loads; here it must stay off.
        if (offer != nullptr && offer->Enabled())
            offer->SetEnabled(false);
        if (button != nullptr)
        {
            button->SetAdEnabled(false);
            SetShown(adBtn, true);
            UIManager::ChangeGreenButtonTextColorInteractable(*button, false);
        }
        // Having no videos left outranks the cool-down: with both true, the text says they are
        // used up and gives no waiting time.
        SetText(adReduceTimeText, left <= 0 ? Corvane::Loc::GetText(IDTAdTimeOut)
                                            : Corvane::Loc::GetText(IDTCdCooling) + " " +
                                                  UIManager::GetCDStringRemoveZero(static_cast<std::int32_t>(coolDown)));
        SetShown(hasAdInfo, true);
        SetShown(noAdInfo, false);
        return;
    }
    // Undoes what the blocked branch switched off, now that there is a video left and no
    // cool-down.
    if (button != nullptr)
        button->SetAdEnabled(true);
    if (offer != nullptr && !offer->Enabled())
        offer->SetEnabled(true);
    // This player watches nothing, so whether a video is loaded is not asked.
    if (record.isNoAds)
    {
        SetShown(btnSkipAd, true);
        SetText(adTicketReduceTimeText, reduceText);
        return;
    }
    SetShown(adBtn, true);
    SetText(adReduceTimeText, reduceText);
    const bool ready = AdMgr::Instance() != nullptr && AdMgr::Instance()->HasVideo();
    SetShown(hasAdInfo, ready);
    SetShown(noAdInfo, !ready);
    if (button != nullptr)
        UIManager::ChangeGreenButtonTextColorInteractable(*button, ready);
    Corvane::AnalyticsUtil::OnRewardVideoBtnShow(Placement);
}

void DistrictBuildPage::OnFrame()
{
    // A construction that ended on its own while the countdown showed still closes the page.
    const Engine::SceneObject* countdown = buildingInfoPanel.Get();
    // The countdown panel is tested too, because IsBuilding may already be false when the
    // construction has ended by itself.
    if (District() == nullptr || closing ||
        !(District()->IsBuilding() || (countdown != nullptr && countdown->ActiveInHierarchy())))
        return;
    // Gathers frame times and lets the rest run once they reach a second, about every 60th frame
    // at 60 frames a second.
    updateTimer += Engine::Time::DeltaTime();
    if (updateTimer < 1.0f)
        return;
    updateTimer = 0.0f;
    RefreshBuildingInfo();
    UpdateAdInfo();
    if (timeToComplete.WholeSeconds() <= 0)
    {
        // Closing first sets the closing flag, so later frames return early and do not complete
        // the building again.
        OnCloseClick();
        District()->CheckBuildComplete(true);
    }
}

void DistrictBuildPage::OnBuildClick()
{
    PlayAudio(&AudioConfig::UpgradeItem);
    FacilityController* mainBody = MainBody();
    if (mainBody == nullptr)
        return;
    // The button's state is from the last redraw; what changed since is seen here, not paid for.
    if (FacilityPurchase::Buy(*mainBody) == FacilityPurchase::Outcome::Refused)
    {
        RefreshPage();
        return;
    }
    // The purchase has changed the district, so the page now redraws for that state; the level
    // reported below is read after the purchase as well.
    RefreshPage();
    const Cfg::Lumora::DistrictData* district = District()->TbDistrictData();
    const Cfg::Lumora::FacilityData* facility = mainBody->TbFacilityData();
    Corvane::AnalyticsUtil::OnLevelUp(true, district != nullptr ? Cfg::Lumora::EnumName(district->Type) : "",
                                      facility != nullptr ? Cfg::Lumora::EnumName(facility->Type) : "", mainBody->Level(),
                                      mainBody->Levels().UpCostCash(), 0);
}

void DistrictBuildPage::OnVideoWatched()
{
    if (District() == nullptr || MainBody() == nullptr)
        return;
    // The video is counted before the speed-up, so the redraw in the other branch shows the lower
    // number.
    Corvane::RecordManager::Data().AddAccBuildAdLeftCount(mainBodyId, -1);
    // True closes the page; false means there is still time to wait, and the page is redrawn with
    // the shorter countdown.
    if (District()->BuildingSpeedUp(Config().GetAccBuildAdTime(MainBody()->Levels().UpCostTime())))
        OnCloseClick();
    else
        RefreshPage();
}

void DistrictBuildPage::CloseCompleted()
{
    OnCloseClick();
    // Fills the bar whatever the last redraw showed, so the page leaves with a finished
    // construction.
    if (Engine::UI::Image* fill = BuildingProgressForeground.Get())
        fill->fillAmount = 1.0f;
}

void DistrictBuildPage::OnDiamondClick()
{
    Talwen::UI::PlayClickSound();
    if (District() == nullptr || MainBody() == nullptr)
        return;
    // Priced from the timeToComplete of the last redraw, the same value the label's price came
    // from.
    const std::int32_t cost = DistrictsManager::UpCostTimeToDiamond(static_cast<float>(timeToComplete.TotalSeconds()));
    if (IsNovice())
    {
        // Speeding up by the whole build duration covers whatever part of it is left.
        if (District()->BuildingSpeedUp(MainBody()->Levels().UpCostTime()))
            CloseCompleted();
        return;
    }
    // A shortage offers diamonds for money; nothing is spent.
    if (!DiamondBuyPop::CheckDiamondEnough(cost))
        return;
    // The price is fixed here and carried into the callback, so time that passes while the player
    // decides does not alter it.
    UIManager::ConfirmDiamondUse(cost, [this, cost] { AfterDiamondUse(cost); });
}

void DistrictBuildPage::AfterDiamondUse(std::int32_t cost)
{
    // The answer comes later than the tap, so the district and its main body are tested again.
    if (District() == nullptr || MainBody() == nullptr)
        return;
    // Use of the diamonds is reported only when the speed-up succeeded.
    if (!District()->BuildingSpeedUp(MainBody()->Levels().UpCostTime()))
        return;
    CloseCompleted();
    Corvane::AnalyticsUtil::OvyDiamondUse(cost, "speedup_building");
    Corvane::AnalyticsUtil::OnUseDiamondToShortenWaitTime();
}

// Can be reached from the buttons, the countdown, a speed-up or a requirement tap; the flag lets
// just the first one through. The main page is opened before this one closes, and the tutorial
// check comes last, when the main page has been asked for and the camera reset.
void DistrictBuildPage::OnCloseClick()
{
    if (closing)
        return;
    closing = true;
    Corvane::AnalyticsUtil::ResetPageAdShowCount(Placement);
    const std::string mainPage = PageTemplate(&UIConfig::MainPage, "Templates/UI/MainPage");
    if (!UIManager::IsOpened(mainPage))
        UIManager::Open(mainPage);
    SeasonPassService::Get().UpdateSeasonState();
    if (CameraController* camera = CameraController::Existing())
        camera->ResetCamera();
    Talwen::UI::PlayCloseSound();
    UIManager::Close(PageTemplate(&UIConfig::DistrictBuildPage, Template));
    BuildTutorialChecks::StartPhaseAfterClosing();
}

void DistrictBuildPage::OnRequiredConditionClicked()
{
    OnCloseClick();
    // The jump waits until the page has finished closing. The lambda keeps the bar's handle
    // instead of the page, and a bar that is gone by then is skipped.
    OnCloseComplete.AddListener([bar = requireConditionBar] {
        if (Talwen::UI::RequireConditionBar* live = bar.Get())
            live->Jump();
    });
}

} // namespace Lumora
