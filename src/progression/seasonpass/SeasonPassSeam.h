#pragma once

#include <memory>

#include "framework/app/record/RecordHooks.h"
#include "simulation/services/SeasonPassService.h"

namespace Lumora
{

// The season pass as the simulation, the world's stars and the saved record reach it: every call
// goes to the scene's SeasonPassManager.
class SeasonPassSeam final : public SeasonPassService, public Corvane::ISeasonPassExp
{
public:
    static constexpr const char* ManagerTemplate = "Templates/Progression/SeasonPassManager";

    // Places the manager with its reward icons and terms in the game scene, then starts it.
    void Init() override;
    bool CanSpawnStars() override;
    void AddExp() override;
    void UpdateSeasonState() override;
};

// The manager's component with its icon and term fields, for templates.
void RegisterSeasonPassManager();

// Registers the manager's component and installs it as the simulation's season-pass service and
// as the record's season experience. Start-up calls it once.
void InstallSeasonPass();

} // namespace Lumora
