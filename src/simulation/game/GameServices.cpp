/*
 * Keeps one replaceable service object per kind and hands out references to it, creating a default
 * one on first use. The defaults mostly write a line to a shared call log, while the page
 * functions really open pages and the tutorial skip really changes the record and the entrances. A
 * hooks object installed at start-up passes the cinema's calls on to whichever service is current.
 */
#include "simulation/game/GameServices.h"

#include <fmt/format.h>

#include "config/assets/UIConfig.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/CinemaHooks.h"
#include "simulation/vehicles/EntranceController.h"

namespace Lumora
{
namespace
{
std::vector<std::string>& Log()
{
    // Created on the first call, so recording works however early it happens, without depending on
    // the order in which statics are initialised.
    static std::vector<std::string> calls;
    return calls;
}

template <typename T>
std::shared_ptr<T>& Slot()
{
    // Each service type gets its own static, and so its own slot, filled with the default until
    // Put replaces it.
    static std::shared_ptr<T> service = std::make_shared<T>();
    return service;
}

template <typename T>
void Put(std::shared_ptr<T> service)
{
    // A slot never becomes null, which is what lets the accessors below dereference it unchecked.
    // Replacing a service releases the slot's share of the old one, so don't keep a reference from
    // an accessor across a Set call or Reset.
    Slot<T>() = service != nullptr ? std::move(service) : std::make_shared<T>();
}

// The member pointer selects which configured page name to open; without a UIConfig nothing opens.
void OpenPage(std::string UIConfig::*page)
{
    const UIConfig* pages = UIConfig::Instance();
    if (pages != nullptr)
        Corvane::UIManager::Open(pages->*page);
}
// Looks the progression service up on each call instead of storing it, so one registered after
// these hooks were installed is still used.
class ForwardingCinemaHooks final : public CinemaHooks
{
public:
    bool CanSpawnStars() override { return GameServices::Progression().CanSpawnStars(); }
    void CheckShowTaskPopUp(Cfg::Lumora::DistrictType districtType, Cfg::Lumora::FacilityType facilityType) override
    {
        GameServices::Progression().CheckShowTaskPopUp(static_cast<int>(districtType), static_cast<int>(facilityType));
    }
    void OvyCashGet(std::int32_t amount, std::string_view reason) override
    {
        Corvane::AnalyticsUtil::OvyCashGet(amount, reason);
    }
    bool CanTakeWorldTap() override { return !Corvane::UIManager::IsInputBlocked(); }
};
} // namespace

void RegisterGameServices()
{
    CinemaHooks::Set(std::make_shared<ForwardingCinemaHooks>());
}

void StandInLog::Record(std::string_view call)
{
    Log().emplace_back(call);
}

const std::vector<std::string>& StandInLog::Calls()
{
    return Log();
}

void StandInLog::Clear()
{
    Log().clear();
}

bool ProgressionService::CanSpawnStars()
{
    const Corvane::SeasonPassState state = Corvane::RecordManager::Data().SeasonPassState;
    return state == Corvane::SeasonPassState::Enable || state == Corvane::SeasonPassState::CanClaim;
}

void ProgressionService::AddStatics(int amount, int taskType)
{
    StandInLog::Record(fmt::format("TaskManager.AddStatics {} {}", amount, taskType));
}

void ProgressionService::CheckShowTaskPopUp(int districtType, int facilityType)
{
    StandInLog::Record(fmt::format("TaskManager.CheckShowTaskPopUp {} {}", districtType, facilityType));
}

void PageService::OpenMainPage()
{
    OpenPage(&UIConfig::MainPage);
}

void PageService::OpenMainInfoBarPage()
{
    OpenPage(&UIConfig::MainInfoBarPage);
}

void PageService::OpenLoadingPage()
{
    OpenPage(&UIConfig::LoadingPage);
}

bool PageService::IsShopOpen()
{
    const UIConfig* pages = UIConfig::Instance();
    return pages != nullptr && Corvane::UIManager::IsOpened(pages->ShopPage);
}

void TutorialService::InitNovice()
{
    StandInLog::Record("NoviceManager.Init");
    // A virtual call: a derived service that overrides only SkipStartPhase has its version run
    // here.
    if (Corvane::RecordHooks::Novice().IsNovice())
        SkipStartPhase();
}

void TutorialService::SkipStartPhase()
{
    Corvane::RecordManager::Data().SetComplete(std::string(Corvane::INoviceState::StartPhaseName), true);
    // Marking the phase complete changes only the record; the entrances follow this separate
    // switch, so both are set together.
    EntranceController::CanSpawn = true;
    StandInLog::Record("EntranceController.CanSpawn");
}

WorldUIService& GameServices::WorldUI() { return *Slot<WorldUIService>(); }
ProgressionService& GameServices::Progression() { return *Slot<ProgressionService>(); }
PageService& GameServices::Pages() { return *Slot<PageService>(); }
TutorialService& GameServices::Tutorial() { return *Slot<TutorialService>(); }
void GameServices::SetWorldUI(std::shared_ptr<WorldUIService> service) { Put(std::move(service)); }
void GameServices::SetProgression(std::shared_ptr<ProgressionService> service) { Put(std::move(service)); }
void GameServices::SetPages(std::shared_ptr<PageService> service) { Put(std::move(service)); }
void GameServices::SetTutorial(std::shared_ptr<TutorialService> service) { Put(std::move(service)); }

void GameServices::Reset()
{
    // Null makes Put build a fresh default for each slot. The call log is left as it is;
    // StandInLog::Clear empties that.
    SetWorldUI(nullptr);
    SetProgression(nullptr);
    SetPages(nullptr);
    SetTutorial(nullptr);
}

} // namespace Lumora
