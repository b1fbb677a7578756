/*
 * Drives the main screen from three sources: button taps, messages and the frame tick. OnCreate
 * subscribes to messages, makes the income-bar pools and binds each button to OpenButtonPage,
 * which looks the name up in the button table. OnFrame feeds the start-up frame-rate check and the
 * boost hint, and every PollSeconds it runs UpdateButtonState, which re-reads the record and the
 * managers to show or hide buttons, offers and badges. Nothing is pushed to those widgets when
 * data changes, so they can lag by up to one poll. Config assets and managers may be absent, and
 * most steps then skip their work.
 */
#include "ui/screens/MainPage.h"

#include <cmath>
#include <set>
#include <string>

#include <fmt/format.h>

#include "config/assets/AudioConfig.h"
#include "config/assets/GameConfig.h"
#include "config/assets/StoreConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/schedule/Time.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/TimeManager.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/pool/PoolManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "progression/tasks/TaskManager.h"
#include "simulation/DistrictsManager.h"
#include "simulation/movies/MoviesManager.h"
#include "ui/boost/BoostRegistration.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "simulation/services/TutorialService.h"
#include "ui/screens/ClockInfoBars.h"
#include "ui/screens/MainPageButtons.h"
#include "ui/screens/SeasonPassEntrance.h"
#include "ui/widgets/WidgetSwitches.h"
#include "world/fly/FlyItemManager.h"

namespace Lumora
{
namespace
{
// Takes a pointer to the config member rather than a path, so the clip is looked up when it plays;
// without an audio config there is no sound.
void PlayClip(const std::string AudioConfig::*clip)
{
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->*clip, 1.0f, 1.0f);
}

// Offer buttons are shown and hidden through their parents, which hold their badges and texts.
template <typename T>
void ShowParent(const Engine::Handle<T>& component, bool shown)
{
    // SetActive is called only on a real change, since the poll asks for the same state again and
    // again. A component without a parent is left alone.
    if (T* each = component.Get())
        if (Engine::SceneObject* parent = each->Owner().Parent(); parent != nullptr && parent->ActiveSelf() != shown)
            parent->SetActive(shown);
}

template <typename T>
void ShowOwn(const Engine::Handle<T>& component, bool shown)
{
    if (T* each = component.Get(); each != nullptr && each->Owner().ActiveSelf() != shown)
        each->Owner().SetActive(shown);
}

void SetSpriteAt(const Engine::Handle<Engine::UI::Image>& image, const std::vector<std::string>& sprites, std::size_t at)
{
    // An index past the end keeps the current sprite, so a sprite list shorter than the number of
    // offers does no harm.
    if (Engine::UI::Image* each = image.Get(); each != nullptr && at < sprites.size())
        each->SetSprite(sprites[at]);
}

// The rating reads the districts' live levels; before the districts start there is none.
float PlayerRating()
{
    const DistrictsManager* districts = DistrictsManager::Existing();
    // A rating of zero fails every offer gate set above zero, so rating-gated offers wait until
    // the districts are ready.
    if (districts == nullptr || !districts->IsInitted())
        return 0.0f;
    return Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(Cfg::Lumora::FacilityDataType::Rating);
}

bool TemplateThere(const std::string& path) { return !path.empty() && Engine::Resources::Exists(path); }
} // namespace

void MainPage::OnCreate()
{
    listeners_.push_back(Corvane::Messenger::AddListener<int>("OnPopBar", [this](int) { RefreshClockInfoBar(); }));
    listeners_.push_back(Corvane::Messenger::AddListener<std::string>(
        "OnPurchaseSucc", [this](const std::string& productId) { OnPurchaseSucc(productId); }));
    MakeBarPools();
    BindButtons();
    // Both start hidden; RefreshBadges and CheckCDs decide later when they appear.
    ShowObject(taskDotTip, false);
    ShowObject(tipBoostProfit, false);
}

void MainPage::MakeBarPools()
{
    // Gives back null when the template is missing, and RefreshClockInfoBar checks for that before
    // using either pool. A path without a slash also works: rfind gives npos, adding one wraps to
    // 0, and the whole path becomes the name.
    auto make = [this](const std::string& prefab) -> Corvane::Pool*
    {
        const Engine::Template* bar = prefab.empty() ? nullptr : Engine::Resources::LoadTemplate(prefab);
        if (bar == nullptr)
        {
            Engine::Log::Error("MainPage: the income bar template '{}' did not load", prefab);
            return nullptr;
        }
        // A pool is named after its template, the last part of the path.
        const std::string name = prefab.substr(prefab.rfind('/') + 1);
        // A pool already registered under this name is reused as it is, so the settings below, its
        // container included, apply only to a newly made pool.
        if (Corvane::Pool* existing = Corvane::PoolManager::GetPoolByName(name))
            return existing;
        Corvane::PoolSettings settings;
        settings.name = name;
        settings.singlePoolPrefab = bar;
        settings.size = 2;
        settings.autoSizeIncrement = true;
        settings.objectsContainer = infoBarParent.Get() != nullptr ? infoBarParent.Get() : &Owner();
        return Corvane::PoolManager::AddPool(settings);
    };
    vantleInfoBarPool = make(vantleInfoBarPrefab);
    tipInfoBarPool = make(tipInfoBarPrefab);
}

void MainPage::BindButtons()
{
    for (const MainPageButton& each : MainPageButtons())
        if (Engine::UI::Button* button = (this->*each.button).Get())
        {
            // The lambda keeps this view, not a copy of the text. That holds because the names are
            // string literals in the static button table; a name built at run time would dangle.
            const std::string_view name = each.name;
            // OnExCustomer plays the click sound itself because it is also called from outside the
            // button, so it is bound directly to avoid a second click.
            if (name == "btnExCustomer")
                button->onClick.AddListener([this] { OnExCustomer(); });
            else
                button->onClick.AddListener([this, name] {
                    PlayClip(&AudioConfig::ClickUI);
                    OpenButtonPage(name);
                });
        }
}

// Returns true only when a page really opened: an unknown name, no UI config, a missing template
// or a failed Open all give false. The button's afterOpen hook runs only after a successful open,
// so it can rely on a live page.
bool MainPage::OpenButtonPage(std::string_view buttonName)
{
    const MainPageButton* button = FindMainPageButton(buttonName);
    const UIConfig* pages = UIConfig::Instance();
    if (button == nullptr || pages == nullptr)
        return false;
    const std::string& path = pages->*button->page;
    if (!TemplateThere(path))
    {
        // Pages that land later are reached through the same path; until then the tap only says so.
        static std::set<std::string, std::less<>> told;
        // insert reports true only the first time a name is added, so repeated taps on the same
        // button log one line per run.
        if (told.insert(std::string(buttonName)).second)
            Engine::Log::Info("MainPage: {} has no page yet ('{}')", buttonName, path);
        return false;
    }
    Corvane::UIBasePage* opened = Corvane::UIManager::Open(path, button->withChildPages);
    if (opened != nullptr && button->afterOpen != nullptr)
        button->afterOpen(*this, *opened);
    return opened != nullptr;
}

void MainPage::OnExCustomer()
{
    PlayClip(&AudioConfig::ClickUI);
    OpenButtonPage("btnExCustomer");
}

void MainPage::OnOpen()
{
    UIBasePage::OnOpen();
    // OnPurchaseSucc stays subscribed while the page is closed and reads this flag to stay quiet.
    // The refresh below saves the reopened page from showing old states until the next poll.
    isOpen = true;
    UpdateButtonState();
}

void MainPage::OnClose()
{
    UIBasePage::OnClose();
    isOpen = false;
}

void MainPage::OnStart()
{
    // Zero arms the frame-rate check; a finished check leaves -1, which CountFrameRate treats as
    // done.
    frameCount = 0;
    fpsTotal = 0.0f;
    StartRoutine(ReportFirstLoadingFps());
}

Engine::Routine MainPage::ReportFirstLoadingFps()
{
    co_await Engine::WaitForSecondsRealtime(FirstLoadingFpsSeconds);
    // The value is read once, after the real-time wait. Converting an infinite or NaN float to an
    // integer is undefined, so such a reading is reported as 0.
    const float fps = Corvane::TimeManager::FPS();
    Corvane::AnalyticsUtil::OVYUserSetOnce("first_loading_fps",
                                          fmt::format("{}", std::isfinite(fps) ? static_cast<std::int64_t>(fps) : 0));
}

// Skips readings 1 to 120, sums readings 121 to 300, and judges on reading 301, whose own value is
// not added. The divisor is 300 - 121 + 1 = 180, so a sum of 8100 averages 45, below 50, and the
// world drawing scale drops to 0.75. Later calls return at once.
bool MainPage::CountFrameRate(float fps)
{
    if (frameCount < 0)
        return false;
    ++frameCount;
    if (frameCount > FpsLastCountedFrame)
    {
        frameCount = -1;
        // A desktop window keeps its size: the world is drawn at fewer pixels instead.
        if (fpsTotal / static_cast<float>(FpsLastCountedFrame - FpsFirstCountedFrame + 1) < FpsKeepAtLeast)
            Engine::Screen::SetWorldDrawingScale(DroppedDrawingScale);
        return true;
    }
    if (frameCount >= FpsFirstCountedFrame)
        fpsTotal += fps;
    return false;
}

void MainPage::OnFrame()
{
    CountFrameRate(Corvane::TimeManager::FPS());
    checkDisplayTaskInterval += Engine::Time::UnscaledDeltaTime();
    if (checkDisplayTaskInterval >= PollSeconds)
    {
        // Reset to zero rather than reduced by the interval, so a long stall leads to one poll and
        // not a burst of them.
        checkDisplayTaskInterval = 0.0f;
        UpdateButtonState();
    }
    CheckCDs(Engine::Time::UnscaledDeltaTime());
    UpdateBoostPanes({&btnExCash, &btnQucikPass, &btnExCustomer});
}

void MainPage::UpdateButtonState()
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const bool novice = TutorialService::Get().IsNovice();
    const float rating = PlayerRating();

    if (Engine::UI::Animator* shop = animShop.Get())
        shop->SetBool("active", record.HasBoxToOpen());

    ShowParent(btnBoostProfit, !novice);
    const bool boosting = record.IsBoostProfit();
    // The background is taller while a boost runs to make room for the countdown text, which is
    // shown and updated only then.
    if (Engine::UI::UiRect* bg = boostProfitCountDownBg.Get())
        bg->SetSizeWithCurrentAnchors(false, boosting ? ProfitCountDownTallHeight : ProfitCountDownShortHeight);
    ShowOwn(boostProfitCountDownText, boosting);
    if (boosting)
        SetTextOf(boostProfitCountDownText, Corvane::UIManager::GetCDStringRemoveZero(static_cast<std::int32_t>(
                                              record.GetBoostProfitTimeCD().WholeSeconds())));

    RefreshOffers(novice, rating);
    RefreshBadges();
    PollBoostPanes({&btnExCash, &btnQucikPass, &btnExCustomer});
}

// Every offer is hidden during the tutorial and otherwise has its own rating gate. If either
// config is missing, the method returns early and the buttons keep their last state.
void MainPage::RefreshOffers(bool novice, float rating)
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const StoreConfig* store = StoreConfig::Instance();
    const GameConfig* game = GameConfig::Instance();
    if (store == nullptr || game == nullptr)
        return;

    const std::int32_t gift = store->GetCommendGiftBoxIndex();
    const bool showGift = gift != -1 && !novice && rating >= static_cast<float>(store->rankForGiftPack);
    ShowParent(btnGift, showGift);
    if (showGift)
    {
        // The cast is sound because showGift already excludes -1. The same index picks the
        // background, icon and label, so those three lists must stay in the same order.
        const auto at = static_cast<std::size_t>(gift);
        SetSpriteAt(imageBtnGiftBg, spritesBtnGiftBg, at);
        SetSpriteAt(imageBtnGiftIcon, spritesBtnGiftIcon, at);
        if (at < idtsBtnGift.size())
            SetTextOf(textBtnGift, Corvane::Loc::GetText(idtsBtnGift[at]));
    }

    ShowParent(btnNoAds, !novice && !record.isNoAds && rating >= static_cast<float>(store->rankForNoAds));

    const bool showOnce = !novice && record.IsOnlyOncePackCding() && rating >= static_cast<float>(store->rankForOnlyOncePack);
    ShowParent(btnOnce, showOnce);
    if (showOnce)
        SetTextOf(textOnceCd, Corvane::UIManager::GetCDStringDay(record.GetOnlyOncePackCd()));

    // An unlocked fund stays visible even when the rating is below its gate, so rewards can still
    // be reached.
    const bool showFund = !novice && (rating >= static_cast<float>(store->rankForFund) || record.isFundUnlock);
    ShowParent(btnFund, showFund);
    // Stays false when the button is hidden, so the animator and the shine object below are
    // switched off too. It turns true only for an unlocked fund with something left to collect.
    bool shine = false;
    if (showFund)
    {
        SetSpriteAt(imageBtnFund, spritesBtnFundBg, record.isFundUnlock ? 1 : 0);
        shine = record.isFundUnlock && record.HasFundUnGetted();
    }
    if (Engine::UI::Animator* fund = animBtnFund.Get())
        fund->SetBool("active", shine);
    ShowObject(uiShinyBtnFund, shine);

    ShowOwn(btnCollect, !novice && game->EnableCollect && rating >= static_cast<float>(game->rankForCollect));
}

void MainPage::RefreshBadges()
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    ShowObject(dotBtnSignIn, record.IsNoSignInOrHasRewardUnget());

    TaskManager* tasks = TaskManager::Existing();
    const std::int32_t finished = tasks != nullptr ? tasks->HasCompletedTask() : 0;
    // The count is written only when it will be seen; at zero the dot is hidden and may keep its
    // old number.
    if (finished > 0)
        SetTextOf(taskDotTipCount, fmt::format("{}", finished));
    ShowObject(taskDotTip, finished > 0);
    ShowObject(taskHighlight, finished > 0);

    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    MoviesManager* movies = MoviesManager::Existing();
    ShowObject(screeningRoomDotTip, (rooms != nullptr && rooms->HasCanBuildScreeningRoom()) ||
                                  (movies != nullptr && movies->HasUnscheduledMovie()));
    ShowObject(movieUpgradeTip, movies != nullptr && movies->HasCanUpgradeMovies());

    if (SeasonPassEntrance* entrance = seasonPassEntrance.Get())
    {
        const auto state = record.SeasonPassState;
        const bool hidden = state == Corvane::SeasonPassState::Hidden || state == Corvane::SeasonPassState::TimeOut;
        if (hidden)
            ShowObject(&entrance->Owner(), false);
        else if (!entrance->Owner().ActiveSelf())
        {
            entrance->Owner().SetActive(true);
            Corvane::AnalyticsUtil::OnSeasonPassBtn("show_button");
        }
    }
}

// Blinks the boost hint in real time. The first wait, delayProfit, runs down only outside the
// tutorial; then timerProfit cycles. With the fallback values of 8 and 5, the hint shows for 5
// seconds and hides for 3. A running boost hides it and zeroes the timer, so the next cycle starts
// with the hint shown.
void MainPage::CheckCDs(float realSeconds)
{
    if (TutorialService::Get().IsNovice())
        return;
    if (delayProfit > 0.0f)
    {
        delayProfit -= realSeconds;
        timerProfit = 0.0f;
        return;
    }
    if (Corvane::RecordManager::Data().IsBoostProfit())
    {
        timerProfit = 0.0f;
        ShowObject(tipBoostProfit, false);
        return;
    }
    const GameConfig* game = GameConfig::Instance();
    const float total = game != nullptr ? game->BoostProfitTipTotalTime : 8.0f;
    const float shown = game != nullptr ? game->BoostProfitTipShowTime : 5.0f;
    timerProfit += realSeconds;
    if (timerProfit > total)
    {
        // Keeps the overshoot so the rhythm does not drift: 8.02 becomes 0.02. The hint stays
        // hidden for this frame and returns on the next.
        timerProfit -= total;
        return;
    }
    ShowObject(tipBoostProfit, timerProfit <= shown);
}

// RefreshOffers and RefreshBadges do not touch the movie, screening-room, task or shop buttons, so
// those two will not undo a state set here.
void MainPage::SetBtnState(const std::string& btnName, bool state)
{
    if (btnName == "MovieBtn")
        ShowOwn(movieBtn, state);
    else if (btnName == "ScreeningRoomBtn")
        ShowOwn(screeningRoomBtn, state);
    else if (btnName == "TaskBtn")
        ShowOwn(taskBtn, state);
    else if (btnName == "ShopBtn")
    {
        ShowOwn(btnShop, state);
        ShowOwn(btnExCash, state);
    }
}

void MainPage::RefreshClockInfoBar()
{
    PlayClip(&AudioConfig::EarnMoney);
    if (tipInfoBarPool != nullptr)
        if (Engine::SceneObject* bar = tipInfoBarPool->GetPooledObject(true))
        {
            Engine::UI::RectOf(*bar).anchorOffset = {0.0f, 0.0f};
            if (auto* tip = bar->GetComponent<ClockInfoBar_Tip>())
                tip->Init();
        }
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    if (rooms == nullptr || vantleInfoBarPool == nullptr)
        return;
    std::vector<IncomeRoom> incomes;
    // One entry is added per room, skipped rooms included, so that row.room below is also a valid
    // index into ScreeningRoomInfos. The ticket price is asked for only when the room has a last
    // movie.
    for (const ScreeningRoomInfo& room : rooms->ScreeningRoomInfos)
        incomes.push_back({room.LastMovieId, room.LastMovieId > 0 ? room.TicketPrice() : 0});
    for (const IncomeBarRow& row : IncomeBarRows(incomes))
        if (Engine::SceneObject* bar = vantleInfoBarPool->GetPooledObject(true))
        {
            Engine::UI::RectOf(*bar).anchorOffset = {0.0f, row.y};
            if (auto* profit = bar->GetComponent<ClockInfoBar_CinemaProfit>())
                profit->Init(rooms->ScreeningRoomInfos[row.room]);
        }
}

std::vector<MainPage::IncomeBarRow> MainPage::IncomeBarRows(const std::vector<IncomeRoom>& rooms)
{
    std::vector<IncomeBarRow> rows;
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i].lastMovieId > 0 && rooms[i].ticketPrice > 0)
            rows.push_back({i, -IncomeBarRowHeight * static_cast<float>(rows.size() + 1)});
    return rows;
}

void MainPage::OnPurchaseSucc(const std::string& productId)
{
    static const std::set<std::string, std::less<>> packs{"OnlySoldOnce", "BeginnerPack", "PremiumPack", "MasterPack",
                                                          "RoyalPack"};
    // Only the listed packs are celebrated; other products, and purchases made while this page is
    // closed, pass without sound or particles.
    if (!isOpen || packs.count(productId) == 0)
        return;
    PlayClip(&AudioConfig::VantleLineUnlock);
    if (FlyItemManager* flights = FlyItemManager::Existing())
        flights->PlayParticleBomb(ParticleBombType::ParticleGiftBomb);
}

} // namespace Lumora
