#pragma once

#include <cstdint>
#include <string_view>

#include "framework/app/record/RecordHooks.h"
#include "simulation/services/Seam.h"

namespace Lumora
{

// The tutorial as the simulation sees it: its start, its novice state and the switches its steps
// hold. Installed by the tutorial layer.
class TutorialService
{
public:
    virtual ~TutorialService() = default;

    virtual void InitNovice() { NoteStandIn("TutorialService", "InitNovice"); }
    virtual void InitGuide() { NoteStandIn("TutorialService", "InitGuide"); }
    virtual void InitDialog() { NoteStandIn("TutorialService", "InitDialog"); }
    // The skip of the start phase (--skip-tutorial, the debug console).
    virtual void SkipStartPhase() { NoteStandIn("TutorialService", "SkipStartPhase"); }
    // While the start phase is not complete: nothing is saved, start-up customers and passing
    // traffic stay away.
    virtual bool IsNovice()
    {
        NoteStandIn("TutorialService", "IsNovice");
        return false;
    }
    // Whether the entrances may release arrivals: held back during the start phase until a
    // tutorial step lets them in; without a tutorial, once the start phase is complete.
    virtual bool CanSpawnArrivals()
    {
        NoteStandIn("TutorialService", "CanSpawnArrivals");
        return !Corvane::RecordHooks::Novice().IsNovice();
    }

    // ---- the later phases, which the build and upgrade pages start when a player can follow them
    virtual void ExecutePhase(std::string_view /*phase*/, std::int32_t /*step*/)
    {
        NoteStandIn("TutorialService", "ExecutePhase");
    }
    // A phase runs, from its start until it ends or is skipped.
    virtual bool GuidePlaying()
    {
        NoteStandIn("TutorialService", "GuidePlaying");
        return false;
    }

    static TutorialService& Get() { return Seam<TutorialService>::Get(); }
};

inline void InstallTutorialService(std::shared_ptr<TutorialService> service)
{
    Seam<TutorialService>::Install(std::move(service));
}

} // namespace Lumora
