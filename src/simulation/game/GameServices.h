#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lumora
{

// The calls the game scene's start makes into the subsystems above the simulation (world labels
// and flights, progression, pages, tutorial; the camera has its own seam). Each subsystem registers its own
// implementation at start-up; until it does, a stand-in answers that only records the call
// ("WorldUI.Init", ...) in StandInCalls, so a run shows what it would have started.
class StandInLog
{
public:
    static void Record(std::string_view call);
    static const std::vector<std::string>& Calls();
    static void Clear();
};

class WorldUIService
{
public:
    virtual ~WorldUIService() = default;
    virtual void InitFlyItems() { StandInLog::Record("FlyItemManager.Init"); }
    virtual void InitWorldUI() { StandInLog::Record("WorldUI.Init"); }
};

class ProgressionService
{
public:
    virtual ~ProgressionService() = default;
    virtual void InitSeasonPass() { StandInLog::Record("SeasonPassManager.Init"); }
    // While the saved season is enabled or has a claim open.
    virtual bool CanSpawnStars();
    virtual void InitTasks() { StandInLog::Record("TaskManager.Init"); }
    virtual void AddStatics(int amount, int taskType);
    virtual void CheckShowTaskPopUp(int districtType, int facilityType);
    // The offline earnings page computes and grants the earnings itself.
    virtual void OpenOffLinePage() { StandInLog::Record("OffLinePage"); }
};

class PageService
{
public:
    virtual ~PageService() = default;
    virtual void InitToasts() { StandInLog::Record("TipsPopManager.Init"); }
    // The pages named by UIConfig, opened through the page manager.
    virtual void OpenMainPage();
    virtual void OpenMainInfoBarPage();
    virtual void OpenLoadingPage();
    virtual bool IsShopOpen();
};

// Until the tutorial has a script in the data, its start acts as the debug console's skip: the
// start phase is marked complete and the entrances may release arrivals, so a new player plays
// and saves.
class TutorialService
{
public:
    virtual ~TutorialService() = default;
    virtual void InitNovice();
    virtual void InitGuide() { StandInLog::Record("GuideManager.Init"); }
    virtual void InitDialog() { StandInLog::Record("DialogManager.Init"); }
    // The skip of the start phase (--skip-tutorial, the debug console).
    virtual void SkipStartPhase();
};

// Forwards the cinema's calls upward to these services. Start-up calls it once before the game
// scene loads.
void RegisterGameServices();

class GameServices
{
public:
    static WorldUIService& WorldUI();
    static ProgressionService& Progression();
    static PageService& Pages();
    static TutorialService& Tutorial();
    // nullptr puts the stand-in back.
    static void SetWorldUI(std::shared_ptr<WorldUIService> service);
    static void SetProgression(std::shared_ptr<ProgressionService> service);
    static void SetPages(std::shared_ptr<PageService> service);
    static void SetTutorial(std::shared_ptr<TutorialService> service);
    static void Reset();
};

} // namespace Lumora
