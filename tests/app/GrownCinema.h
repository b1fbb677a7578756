#pragma once

// A grown cinema for the label checks, made in the running shipped game: the season runs, every
// district but one is built to its top, and that one's construction is under way.

#include "DistrictGrowth.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/services/SeasonPassService.h"

// The season runs: facilities may drop stars.
class RunningSeason final : public Lumora::SeasonPassService
{
public:
    bool CanSpawnStars() override { return true; }
};

// Answers the district under construction; none when no district could be built.
inline Lumora::DistrictController* GrowAllButOneUnderConstruction()
{
    Lumora::InstallSeasonPassService(std::make_shared<RunningSeason>());
    Lumora::DistrictsManager& districts = *Lumora::DistrictsManager::Instance();
    Lumora::DistrictController* site = nullptr;
    for (const auto& [id, district] : districts.DistrictControllers)
        if (Lumora::FacilityController* main = district->MainBodyController();
            main != nullptr && main->Level() == 0 && main->Levels().UpCostTime() > 0)
            site = district;
    if (site == nullptr)
        return nullptr;
    for (const auto& [id, district] : districts.DistrictControllers)
        if (district != site)
            Lumora::GrowToTop(*district);
    site->Building(1);
    return site->IsBuilding() ? site : nullptr;
}
