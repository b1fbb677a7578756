#pragma once

#include "simulation/services/Seam.h"

namespace Lumora
{

// The season pass as the simulation and the game start see it. Installed by the progression layer.
class SeasonPassService
{
public:
    virtual ~SeasonPassService() = default;

    virtual void Init() { NoteStandIn("SeasonPassService", "Init"); }
    // Facilities spawn stars only while a season runs or has a claim open.
    virtual bool CanSpawnStars()
    {
        NoteStandIn("SeasonPassService", "CanSpawnStars");
        return false;
    }
    // One collected star's experience.
    virtual void AddExp() { NoteStandIn("SeasonPassService", "AddExp"); }
    // The season's state follows the rating and the calendar; the build and upgrade pages ask
    // after a construction or a closing.
    virtual void UpdateSeasonState() { NoteStandIn("SeasonPassService", "UpdateSeasonState"); }

    static SeasonPassService& Get() { return Seam<SeasonPassService>::Get(); }
};

inline void InstallSeasonPassService(std::shared_ptr<SeasonPassService> service)
{
    Seam<SeasonPassService>::Install(std::move(service));
}

} // namespace Lumora
