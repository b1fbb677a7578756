#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"

namespace Corvane
{
class DebugInstructionUi;
}

namespace Lumora
{

// The game scene's conductor: on its first frame it brings every manager of the running game up
// in one fixed order, starts the music, opens the main pages, starts the tutorial, offers the
// offline earnings after a long absence and tells the player once when the save could not be
// read. Afterwards it counts the quick pass down in real time and, on a return
// from the background after a long absence, shows the resume loading page.
//
// A step that fails stops the start with its name logged and ends the run (exit code 1):
// Initted then stays false.
class GameManager : public Corvane::Singleton<GameManager>
{
public:
    GameManager();
    ~GameManager() override;

    struct Step
    {
        std::string name;
        std::function<void()> run;
    };

    bool Initted() const { return initted; }

    // The start sequence in its order.
    std::vector<Step> StartSteps();
    // True when every step ran.
    bool RunStartSequence();

    // Start past the tutorial's start phase (--skip-tutorial, --auto-build).
    static void SetSkipTutorial(bool skip);

    static void Register();

    // The game's own section of the debug console (debug builds add it at the start): cash,
    // diamonds and movies for testers.
    static void RegisterGMHelper(Corvane::DebugInstructionUi& ui);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPauseChanged(bool paused) override;
    void OnDestroyed() override;

private:
    // The absence since the last leave is at least the offline setting × factor seconds.
    static bool AbsentFor(int factor);

    bool initted = false;
};

} // namespace Lumora
