#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane
{

// The framework's fixed initialisation, run by the splash when the first scene is created: the
// first half (frame rate, language, time, audio, tweens, tables, debug console) and the second
// half (app, ads and analytics services).
//
// Every step has a name ("TableManager.Init", ...); SetStep puts other work in its place (tests
// record the order with it). A step that throws
// stops the start-up: the error is logged with the step's name, no later step runs and the run
// ends with exit code 1, so a half-started game never looks alive.
class CorvaneManager
{
public:
    struct Step
    {
        std::string name;
        std::function<void()> run;
    };

    // True once PostInit has run to its end in this run of the engine.
    static bool IsInitialized();

    // True when every step ran.
    static bool PreInit();
    static bool PostInit();
    // The configuration assets are all present and readable; run before anything reads them.
    static bool CheckConfigAssets();
    // The tracking-consent hook; there is no consent dialog on this platform.
    static void CheckATTStatus() {}

    static std::vector<Step> PreInitSteps();
    static std::vector<Step> PostInitSteps();

    // Puts the work of a named step in place of its default; false (with a warning) for a name
    // that is no step. An empty function puts the default back.
    static bool SetStep(std::string_view name, std::function<void()> run);
    static void ResetSteps();

    // Runs one step; a throw is a failed start-up (see StopStartup).
    static bool RunStep(std::string_view name, const std::function<void()>& run);
    // Ends the start-up visibly: logs the step and the reason, ends the run with exit code 1.
    static void StopStartup(std::string_view step, std::string_view reason);
    // The step that stopped the start-up in this run; empty while none has.
    static std::string FailedStep();

private:
    static bool RunSteps(const std::vector<Step>& steps);
};

} // namespace Corvane
