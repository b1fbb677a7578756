#pragma once

#include <string_view>

#include "engine/scene/Handle.h"
#include "framework/core/Singleton.h"
#include "tutorial/NovicePhase.h"

namespace Corvane
{
class DebugInstructionUi;
}

namespace Lumora
{

// Runs the tutorial's phases one at a time on the tutorial's root object and keeps their
// completion in the saved record. The start phase runs at every launch until it has ended; the
// later phases start once each, from the build and upgrade pages.
class NoviceManager : public Corvane::Singleton<NoviceManager>
{
public:
    static constexpr std::string_view StartPhaseName = "StartPhase";
    static constexpr std::string_view ScreeningRoomPhaseName = "ScreeningRoomPhase";
    static constexpr std::string_view SeasonPhaseName = "SeasonPhase";

    // A phase runs, from its start until it ends or is skipped.
    bool GuidePlaying = false;
    Engine::Handle<NovicePhase> StartPhase;
    Engine::Handle<NovicePhase> ScreeningRoomPhase;
    Engine::Handle<NovicePhase> SeasonPhase;
    Engine::Handle<NovicePhase> curPhase;
    int curStep = 0;

    // Whether the entrances may release arrivals while the start phase runs (a step lets them in).
    static inline bool EntranceCanSpawn = false;

    // The start phase is not complete (asking adds its mark as not complete).
    static bool IsNovice();

    void Init();
    void ExecutePhase(NovicePhase* phase, int startStep);
    // The phase of that name among the three; nullptr for another name.
    NovicePhase* PhaseNamed(std::string_view name) const;
    void ExecuteStep(int step);
    void NextStep();
    // Finishes the running step; nothing while no phase runs.
    void PostExecute();
    // The debug console's skip of the running phase.
    void SkipRunningPhase();
    void RegisterGMHelper(Corvane::DebugInstructionUi& ui);

protected:
    void OnCreate() override;

private:
    // Logs the steps of the phases that could never finish.
    void CheckScript() const;
    bool IsStartPhase(const NovicePhase* phase) const;
    void EndPhase();
    void SaveEndOf(const NovicePhase* phase);
    // The time scale back to 1 and the tutorial's overlays hidden.
    void ReleaseScreen();
    static void PlayGameMusic();
};

} // namespace Lumora
