#pragma once

namespace Lumora
{

class DistrictController;

// When closing a build or upgrade page, or opening the build page of screening room 2, starts
// the tutorial phase a player can follow now: the second screening room's phase once that room
// can be built, else the season's phase once the season pass is open.
class BuildTutorialChecks
{
public:
    static constexpr const char* ScreeningRoomPhase = "ScreeningRoomPhase";
    static constexpr const char* SeasonPhase = "SeasonPhase";
    // The step of the room phase that begins on the room's own build page.
    static constexpr int ScreeningRoomPhaseStepOnItsPage = 4;

    // Screening room 2 is still locked but can be built, and its phase is neither done nor running.
    static bool ScreeningRoomPhaseDue();
    static bool IsScreeningRoomTwo(const DistrictController& district);
    // The check after a page has closed; true when it started a phase.
    static bool StartPhaseAfterClosing();
    // The check when the build page of screening room 2 opens.
    static void StartPhaseOnOpening(const DistrictController& district);
};

} // namespace Lumora
