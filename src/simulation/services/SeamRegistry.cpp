/*
 * Tracks the seams between the simulation and the subsystems above it: which default calls have
 * already been reported and which seams hold a real implementation. Default services report
 * through NoteStandIn, which filters repeats with one process-wide set. SeamStates reads each
 * seam's flag, and ResetSeams clears both the set and the slots. The two work from separate
 * hand-written lists, so a new seam has to be added to both.
 */
#include "simulation/services/SeamRegistry.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "simulation/services/AdService.h"
#include "simulation/services/CameraService.h"
#include "simulation/services/OfflineService.h"
#include "simulation/services/PageService.h"
#include "simulation/services/SeasonPassService.h"
#include "simulation/services/ShopService.h"
#include "simulation/services/TaskService.h"
#include "simulation/services/TutorialService.h"
#include "simulation/services/WorldUIService.h"

namespace Lumora
{
namespace
{
std::set<std::string, std::less<>>& Noted()
{
    static std::set<std::string, std::less<>> noted;
    return noted;
}
} // namespace

void NoteStandIn(std::string_view seam, std::string_view call)
{
    std::set<std::string, std::less<>>& noted = Noted();
    // Seam and call are joined, as in "AdService.Init", so the Init of two seams counts apart.
    // Only a key that is new to the set logs.
    std::string key = std::string(seam) + "." + std::string(call);
    if (noted.insert(key).second)
        Engine::Log::Info("{}: no subsystem installed yet, the neutral answer stands", key);
}

std::vector<SeamState> SeamStates()
{
    return {
        {"WorldUIService", Seam<WorldUIService>::IsInstalled()},
        {"PageService", Seam<PageService>::IsInstalled()},
        {"SeasonPassService", Seam<SeasonPassService>::IsInstalled()},
        {"TaskService", Seam<TaskService>::IsInstalled()},
        {"OfflineService", Seam<OfflineService>::IsInstalled()},
        {"ShopService", Seam<ShopService>::IsInstalled()},
        {"TutorialService", Seam<TutorialService>::IsInstalled()},
        {"CameraService", Seam<CameraService>::IsInstalled()},
        {"AdService", Seam<AdService>::IsInstalled()},
    };
}

void ResetSeams()
{
    // Defaults put back speak again on their first call.
    Noted().clear();
    // Each slot lets go of its old implementation here, so a reference taken earlier from Get()
    // must not be used afterwards.
    Seam<WorldUIService>::Install(nullptr);
    Seam<PageService>::Install(nullptr);
    Seam<SeasonPassService>::Install(nullptr);
    Seam<TaskService>::Install(nullptr);
    Seam<OfflineService>::Install(nullptr);
    Seam<ShopService>::Install(nullptr);
    Seam<TutorialService>::Install(nullptr);
    Seam<CameraService>::Install(nullptr);
    Seam<AdService>::Install(nullptr);
}

} // namespace Lumora
