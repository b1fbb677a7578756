/*
 * Runs the start-up as two ordered lists of named steps and stops at the first one that throws.
 * PreInit and PostInit build their list from the defaults, swap in the replacements held in
 * Overrides, and pass each step to RunStep, which turns an exception into StopStartup. The name of
 * the failed step, kept per engine run, acts as a shared brake: once it is set, RunStep refuses
 * further work, so a failed PreInit also blocks PostInit.
 */
#include "framework/app/startup/CorvaneManager.h"

#include <cstdint>
#include <exception>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "config/assets/AudioConfig.h"
#include "config/assets/GameConfig.h"
#include "config/assets/StoreConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/schedule/Time.h"
#include "framework/core/AppConfig.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/ConfigAssetSingleton.h"
#include "framework/core/TimeManager.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/debug/GMManager.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/debug/GMManager.h"
#include "framework/core/localization/LanguageManager.h"
#include "framework/core/services/AdsManager.h"
#include "framework/core/services/AnalyticsManager.h"
#include "framework/app/record/RecordAnalytics.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "framework/core/services/AppManager.h"
#include "framework/app/startup/PerRunState.h"
#include "framework/core/tween/TweenManager.h"

namespace Corvane
{
namespace
{
// Start-up progress of one engine run. An empty failedStep means that nothing has failed, so a
// step needs a non-empty name to block what follows it.
struct RunState
{
    bool initialized = false;
    std::string failedStep;
};

RunState& Run()
{
    return PerRunState<RunState>();
}

// Unlike RunState, this map survives a new engine run; ResetSteps clears it. The transparent
// comparator lets find take a string_view without building a string.
std::map<std::string, std::function<void()>, std::less<>>& Overrides()
{
    static std::map<std::string, std::function<void()>, std::less<>> overrides;
    return overrides;
}

std::vector<CorvaneManager::Step> DefaultPreInit()
{
    return {
        {"TargetFrameRate", [] { Engine::Time::SetTargetFrameRate(60); }},
        {"LanguageManager.Init", [] { LanguageManager::Init(); }},
        {"TimeManager.Init", [] { TimeManager::Instance()->Init(); }},
        {"AudioManager.Init", [] { AudioManager::Init(); }},
        {"TweenManager.Init", [] { TweenManager::Init(10, 5, 0, true); }},
        {"TableManager.Init", [] { Cfg::Lumora::TableManager::Init(); }},
        {"GMManager.Init", [] { GMManager::Init(); }},
    };
}

std::vector<CorvaneManager::Step> DefaultPostInit()
{
    return {
        {"AppManager.Init", [] { AppManager::Init(); }},
        {"AdsManager.Init", [] { AdsManager::Init(); }},
        {"AnalyticsManager.Init", [] { AnalyticsManager::Init(); }},
        {"AnalyticsUtil.Init", [] {
             // Both calls form one step, so a replacement for AnalyticsUtil.Init also drops
             // InstallRecordAnalytics.
             AnalyticsUtil::Init();
             InstallRecordAnalytics();
         }},
    };
}

// Changes only the work of a step, never the order. The list is complete before its first step
// runs, so a SetStep made by a running step does not affect the half in progress.
std::vector<CorvaneManager::Step> WithOverrides(std::vector<CorvaneManager::Step> steps)
{
    for (CorvaneManager::Step& step : steps)
        if (auto found = Overrides().find(step.name); found != Overrides().end())
            step.run = found->second;
    return steps;
}

// Knows the names in the two default lists only, so "ConfigAssets", which runs outside them,
// cannot be replaced.
bool IsStepName(std::string_view name)
{
    for (const auto& steps : {DefaultPreInit(), DefaultPostInit()})
        for (const CorvaneManager::Step& step : steps)
            if (step.name == name)
                return true;
    return false;
}
} // namespace

bool CorvaneManager::IsInitialized()
{
    return Run().initialized;
}

std::vector<CorvaneManager::Step> CorvaneManager::PreInitSteps()
{
    return WithOverrides(DefaultPreInit());
}

std::vector<CorvaneManager::Step> CorvaneManager::PostInitSteps()
{
    return WithOverrides(DefaultPostInit());
}

bool CorvaneManager::SetStep(std::string_view name, std::function<void()> run)
{
    if (!IsStepName(name))
    {
        Engine::Log::Warning("CorvaneManager: there is no start-up step '{}'", name);
        return false;
    }
    // An empty function removes the replacement; when there was none, nothing changes and the
    // result is still true.
    if (run)
        Overrides().insert_or_assign(std::string(name), std::move(run));
    else if (auto found = Overrides().find(name); found != Overrides().end())
        Overrides().erase(found);
    return true;
}

void CorvaneManager::ResetSteps()
{
    Overrides().clear();
}

bool CorvaneManager::PreInit()
{
    return RunSteps(PreInitSteps());
}

bool CorvaneManager::PostInit()
{
    if (!RunSteps(PostInitSteps()))
        return false;
    // Reached only when no step has failed, so a failure in either half leaves IsInitialized
    // false.
    Run().initialized = true;
    return true;
}

bool CorvaneManager::CheckConfigAssets()
{
    return RunStep("ConfigAssets", [] {
        // The problems of all listed assets are gathered before throwing, so one log line names
        // them together, two of them as "a; b".
        const std::vector<std::string> problems =
            FindConfigAssetProblems<BuildConfig, AppConfig, Lumora::GameConfig, Lumora::StoreConfig,
                                    Lumora::UIConfig, Lumora::AudioConfig>();
        if (!problems.empty())
            throw std::runtime_error(fmt::format("{}", fmt::join(problems, "; ")));
    });
}

bool CorvaneManager::RunSteps(const std::vector<Step>& steps)
{
    for (const Step& step : steps)
        if (!RunStep(step.name, step.run))
            return false;
    return true;
}

bool CorvaneManager::RunStep(std::string_view name, const std::function<void()>& run)
{
    if (!FailedStep().empty())
        return false;
    try
    {
        // An empty function counts as a step that succeeded.
        if (run)
            run();
        return true;
    }
    catch (const std::exception& error)
    {
        StopStartup(name, error.what());
    }
    catch (...)
    {
        StopStartup(name, "an unknown error");
    }
    return false;
}

void CorvaneManager::StopStartup(std::string_view step, std::string_view reason)
{
    RunState& state = Run();
    // Only the first failure is remembered; a later one is still logged and asks for the exit
    // again.
    if (state.failedStep.empty())
        state.failedStep = std::string(step);
    Engine::Log::Error("Start-up stopped at {}: {}", step, reason);
    Engine::Application::Quit(1);
}

std::string CorvaneManager::FailedStep()
{
    return Run().failedStep;
}

} // namespace Corvane
