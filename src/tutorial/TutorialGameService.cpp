/*
 * Connects the game to the tutorial through the TutorialService interface. InstallTutorial
 * registers the components and installs the service; the Init calls then place the canvas template
 * on first need and start its managers. Later queries and phase requests look up the existing
 * manager and never place the canvas themselves.
 */
#include "tutorial/TutorialGameService.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "tutorial/DialogManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceManager.h"
#include "tutorial/TutorialComponents.h"

namespace Lumora
{

namespace
{
// The tutorial's canvas, placed once in the game scene by whichever start-up step asks first.
NoviceManager* Placed()
{
    // Makes repeated calls harmless: the first Init call places the canvas and later ones get the
    // same manager. After a failed placement the next call tries again.
    if (NoviceManager* existing = NoviceManager::Existing())
        return existing;
    const Engine::Template* shipped = Engine::Resources::LoadTemplate(TutorialGameService::Template);
    Engine::SceneObject* root = shipped != nullptr ? shipped->CreateInstance() : nullptr;
    // A missing template, a failed instance and a root without the manager all end as null here,
    // so one error message covers the three cases.
    NoviceManager* manager = root != nullptr ? root->GetComponent<NoviceManager>() : nullptr;
    if (manager == nullptr)
        Engine::Log::Error("Tutorial: the template '{}' did not place the tutorial", TutorialGameService::Template);
    return manager;
}

class TutorialNoviceState final : public Corvane::INoviceState
{
public:
    bool IsNovice() override { return NoviceManager::IsNovice(); }
};
} // namespace

void TutorialGameService::InitGuide()
{
    Placed();
    if (GuideManager* guide = GuideManager::Existing())
        guide->Init();
}

void TutorialGameService::InitDialog()
{
    Placed();
    if (DialogManager* dialog = DialogManager::Existing())
        dialog->Init();
}

void TutorialGameService::InitNovice()
{
    if (NoviceManager* manager = Placed())
        manager->Init();
}

void TutorialGameService::SkipStartPhase()
{
    // A game started past the tutorial is played without it: the later phases would otherwise
    // cover the screen the first time a page closes at their moment.
    for (std::string_view phase :
         {NoviceManager::StartPhaseName, NoviceManager::ScreeningRoomPhaseName, NoviceManager::SeasonPhaseName})
        Corvane::RecordManager::Data().SetComplete(std::string(phase), true);
    // Opens the entrances whatever IsNovice() answers, as CanSpawnArrivals needs just one of its
    // two conditions.
    NoviceManager::EntranceCanSpawn = true;
}

bool TutorialGameService::IsNovice() { return NoviceManager::IsNovice(); }

// Arrivals are held back in one case: the player is a novice and EntranceCanSpawn is still false.
bool TutorialGameService::CanSpawnArrivals() { return !NoviceManager::IsNovice() || NoviceManager::EntranceCanSpawn; }

void TutorialGameService::ExecutePhase(std::string_view phase, std::int32_t step)
{
    // A request made before the canvas is placed is dropped, not queued.
    if (NoviceManager* manager = NoviceManager::Existing())
        manager->ExecutePhase(manager->PhaseNamed(phase), step);
}

bool TutorialGameService::GuidePlaying()
{
    const NoviceManager* manager = NoviceManager::Existing();
    return manager != nullptr && manager->GuidePlaying;
}

void InstallTutorial()
{
    // Components come first, because the installed service can create the template that names
    // them.
    RegisterTutorialComponents();
    InstallTutorialService(std::make_shared<TutorialGameService>());
    Corvane::RecordHooks::SetNovice(std::make_shared<TutorialNoviceState>());
}

} // namespace Lumora
