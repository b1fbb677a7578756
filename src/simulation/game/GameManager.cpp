/*
 * Builds the game's start as a list of named steps and runs them strictly in order, stopping at
 * the first that fails. Progress is reported to GameStartProgress: begun on construction, finished
 * after the last step, ended on destruction. Once started, each frame counts down the saved quick
 * pass, and a return from pause may open the loading page. The offline check at the start and the
 * one on return share one absence test with different factors, and both are skipped during the
 * tutorial.
 */
#include "simulation/game/GameManager.h"

#include "simulation/GameStartProgress.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "config/assets/AudioConfig.h"
#include "config/assets/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/schedule/Time.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/DebugInstructions.h"
#include "framework/core/Messenger.h"
#include "framework/core/TimeManager.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/core/localization/Loc.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "framework/app/startup/CorvaneManager.h"
#include "simulation/DistrictsManager.h"
#include "simulation/services/AdService.h"
#include "simulation/services/CameraService.h"
#include "simulation/services/OfflineService.h"
#include "simulation/services/PageService.h"
#include "simulation/services/SeasonPassService.h"
#include "simulation/services/ShopService.h"
#include "simulation/services/TaskService.h"
#include "simulation/services/TutorialService.h"
#include "simulation/services/WorldUIService.h"
#include "simulation/GameTimeManager.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "simulation/presentation/DayNightManager.h"
#include "simulation/presentation/FacilityEffectManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/vehicles/ExCustomerManager.h"
#include "simulation/vehicles/VehiclesManager.h"

namespace Lumora
{
namespace
{
// Held outside the manager so it can be set before a GameManager exists. It is read when the
// "NoviceManager.Init" step runs, so setting it after that step changes nothing for that start.
bool skipTutorial = false;

bool IsNovice()
{
    return Corvane::RecordHooks::Novice().IsNovice();
}

// The guide track while the tutorial runs, else one of the game tracks. Without an audio
// configuration the player gets an empty clip and stays silent.
void PlayGameMusic()
{
    const AudioConfig* audio = AudioConfig::Instance();
    std::string track;
    // A random pick that yields no track becomes the empty clip too, the same result as having no
    // configuration.
    if (audio != nullptr)
        track = IsNovice() ? audio->GuideBGM : audio->GetRandomMusic().value_or("");
    Corvane::AudioManager::PlayMusic(track, 1.0f, 0.0f);
}

// A save that could not be read was moved aside at load, or the save folder cannot be written;
// the player hears of it once, in a message box over the pages the start has opened, so it is not
// hidden behind them.
void ShowSaveLoadNotice()
{
    Corvane::RecordManager* records = Corvane::RecordManager::Instance();
    if (records == nullptr)
        return;
    records->ShowPendingNotices();
    std::optional<Corvane::SaveLoadNotice> notice = records->TakeLoadNotice();
    if (!notice)
        return;
    // Every outcome other than a restored backup gets the reset text, so a newly added outcome
    // would need its own case here.
    const char* term = notice->outcome == Corvane::SaveLoadNotice::Outcome::RestoredBackup
                           ? "Common_Tips_SaveRestored"
                           : "Common_Tips_SaveReset";
    Corvane::UIManager::CommonPopSingle(Corvane::Loc::GetText(term), nullptr);
}
} // namespace

void GameManager::RegisterGMHelper(Corvane::DebugInstructionUi& ui)
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    ui.Space(10);
    if (ui.Button("清空金币"))
        record.SetCash(0);
    if (ui.Button("增加1000000金币"))
        record.AddCash(1'000'000);
    if (ui.Button("增加10000000金币"))
        record.AddCash(10'000'000);
    // The sum is made in 64 bits and then capped, because diamonds are stored in 32. With
    // 2,147,483,000 diamonds the sum is 2,147,484,000, which is stored as 2,147,483,647 instead of
    // wrapping to a negative number.
    if (ui.Button("增加1000钻石"))
        record.SetDiamond(static_cast<std::int32_t>(std::min<std::int64_t>(
            static_cast<std::int64_t>(record.Diamond()) + 1000, std::numeric_limits<std::int32_t>::max())));
    if (ui.Button("随机获取10部电影"))
        for (int i = 0; i < 10; ++i)
            MoviesManager::Instance()->RandomGainMovie();
    if (ui.Button("获取所有影片"))
        MoviesManager::Instance()->GainAllMovie();
    ui.Space(10);
}

void GameManager::SetSkipTutorial(bool skip)
{
    skipTutorial = skip;
}

std::vector<GameManager::Step> GameManager::StartSteps()
{
    // Building the list runs nothing: each lambda looks up its manager or service only when its
    // step is reached, so a step can rely on what earlier ones set up. Keep the order when adding
    // steps; the floor scan, for instance, has to precede the districts, whose facilities cut into
    // the surface it builds.
    return {
        // The walkable surface is built once from the scene's floor; it changes only by cuts.
        {"PathFinder.Scan",
         [] {
             if (!Engine::NavWorld::BuildFromScene())
                 Engine::Log::Warning("GameManager: the scene has no walkable floor; customers walk straight");
         }},
        {"FacilityEffectManager", [] { FacilityEffectManager::Instance()->Init(); }},
        {"UIManager.Init", [] { Corvane::UIManager::Instance()->Init(); }},
        {"CameraController.Init", [] { CameraService::Get().Init(); }},
        {"FlyItemManager.Init", [] { WorldUIService::Get().InitFlyItems(); }},
        {"TipsPopManager.Init", [] { PageService::Get().InitToasts(); }},
        {"RecordManager.Init", [] { Corvane::RecordManager::Instance()->Init(); }},
        {"MoviesManager.Init", [] { MoviesManager::Instance()->Init(); }},
        {"WorldUI.Init", [] { WorldUIService::Get().Init(); }},
        {"SeasonPassManager.Init", [] { SeasonPassService::Get().Init(); }},
        {"CustomersManager.Init", [] { CustomersManager::Instance()->Init(); }},
        {"VehiclesManager", [] { VehiclesManager::Instance()->Init(); }},
        // Every facility's cut is made here; the surface is rebuilt once for all of them.
        {"DistrictsManager.Init",
         [] {
             // The batch must be a named local: it lives until the lambda ends and so spans the
             // whole Init below. An unnamed temporary would be gone before the first cut.
             Engine::NavWorld::CutBatch cuts;
             DistrictsManager::Instance()->Init();
         }},
        {"ScreeningRoomsManager.Init", [] { ScreeningRoomsManager::Instance()->Init(); }},
        {"GameTimeManager", [] { GameTimeManager::Instance(); }},
        {"TaskManager.Init", [] { TaskService::Get().Init(); }},
        {"GuideManager.Init", [] { TutorialService::Get().InitGuide(); }},
        {"DialogManager.Init", [] { TutorialService::Get().InitDialog(); }},
        {"ExCustomerManager.Init", [] { ExCustomerManager::Instance()->Init(); }},
        {"DayNightManager.Init", [] { DayNightManager::Instance()->Init(); }},
        {"AdMgr", [] { AdService::Get().Init(); }},
        {"AnalyticsUtil.OnGameStart", [] { Corvane::AnalyticsUtil::OnGameStart(); }},
        {"Music", PlayGameMusic},
        {"MainPage", [] { PageService::Get().OpenMainPage(); }},
        {"NoviceManager.Init",
         [] {
             // The skip goes before InitNovice so that the tutorial starts with its start phase
             // already passed. A player who is no longer a novice is left alone even when the skip
             // was requested.
             if (skipTutorial && IsNovice())
                 TutorialService::Get().SkipStartPhase();
             TutorialService::Get().InitNovice();
         }},
        {"MainInfoBarPage", [] { PageService::Get().OpenMainInfoBarPage(); }},
        {"OfflineCheck",
         [] {
             // Comes after the tutorial step, so IsNovice here reflects whatever that step,
             // including a skip, has changed.
             if (!IsNovice() && AbsentFor(60))
                 OfflineService::Get().OpenOffLinePage();
         }},
        {"SaveLoadNotice", ShowSaveLoadNotice},
        {"GMHelper",
         [] {
             if (Corvane::BuildConfig::IsDebug())
                 Corvane::DebugInstructions::Add(RegisterGMHelper);
         }},
        {"OnMovieInfoFresh", [] { Corvane::Messenger::Broadcast("OnMovieInfoFresh"); }},
    };
}

GameManager::GameManager()
{
    GameStartProgress::Begin(this);
}

GameManager::~GameManager()
{
    GameStartProgress::End(this);
}

void GameManager::OnDestroyed()
{
    // The destructor calls End for the same manager as well, so End has to accept being called
    // twice.
    GameStartProgress::End(this);
    Singleton::OnDestroyed();
}

bool GameManager::RunStartSequence()
{
    // The first failing step returns at once: later steps don't run, initted stays false and
    // Finish is not called.
    for (const Step& step : StartSteps())
        if (!Corvane::CorvaneManager::RunStep(step.name, step.run))
            return false;
    // Set before Finish, so code that reacts to the finished start already sees Initted as true.
    initted = true;
    GameStartProgress::Finish(this);
    return true;
}

void GameManager::OnStart()
{
    RunStartSequence();
}

void GameManager::OnFrame()
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // Unscaled time keeps the countdown independent of game speed. The last subtraction may
    // overshoot: 0.01 left and a frame of 0.016 gives -0.006, which the next frame sets to 0.
    // Readers can therefore meet a slightly negative value for a frame. At exactly 0 nothing is
    // written.
    if (record.QuickPassDuration > 0.0f)
        record.QuickPassDuration -= Engine::Time::UnscaledDeltaTime();
    else if (record.QuickPassDuration < 0.0f)
        record.QuickPassDuration = 0.0f;
}

void GameManager::OnPauseChanged(bool paused)
{
    // Analytics hears of both pausing and resuming, so this stays ahead of the early return. The
    // page is only for a resume, outside the tutorial and with the shop closed.
    Corvane::AnalyticsUtil::OnAppPause(paused);
    if (paused || IsNovice() || ShopService::Get().IsShopOpen())
        return;
    if (AbsentFor(300))
        PageService::Get().OpenLoadingPage();
}

bool GameManager::AbsentFor(int factor)
{
    const GameConfig* config = GameConfig::Instance();
    // Without a configuration the threshold becomes 0, so an absence of any length, even zero
    // seconds, counts as long enough.
    const std::int32_t setting = config != nullptr ? config->OffLineSetTime : 0;
    // Widened before multiplying, so a large setting cannot overflow 32 bits. A setting of 5 gives
    // 300 seconds with the start's factor of 60, and 1500 seconds with the factor of 300 used on
    // resume.
    const auto threshold = static_cast<double>(static_cast<std::int64_t>(setting) * factor);
    return Corvane::TimeManager::LeaveTimeSpan().TotalSeconds() >= threshold;
}

void GameManager::Register()
{
    Engine::ComponentRegistry::Register<GameManager>("GameManager");
}

} // namespace Lumora
