/*
 * Connects the simulation and the saved record to the scene's SeasonPassManager through one
 * forwarding object. InstallSeasonPass runs first, registering the component and handing the same
 * seam to both sides; Init later places the manager from its template and starts it. Starting and
 * adding experience ask for the manager through Instance, the star query and the state update
 * through Existing, and a null answer turns each call into nothing.
 */
#include "progression/seasonpass/SeasonPassSeam.h"

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "progression/seasonpass/SeasonPassManager.h"

namespace Lumora
{
void RegisterSeasonPassManager()
{
    Engine::ComponentRegistry::Register<SeasonPassManager>("SeasonPassManager")
        .Field("cashSprite", &SeasonPassManager::cashSprite)
        .Field("diamondSprite", &SeasonPassManager::diamondSprite)
        .Field("movieSprite", &SeasonPassManager::movieSprite)
        .Field("keyCommonSprite", &SeasonPassManager::keyCommonSprite)
        .Field("keyRareSprite", &SeasonPassManager::keyRareSprite)
        .Field("keyEpicSprite", &SeasonPassManager::keyEpicSprite)
        .Field("MarketingSprite", &SeasonPassManager::MarketingSprite)
        .Field("cashIDT", &SeasonPassManager::cashIDT)
        .Field("diamondIDT", &SeasonPassManager::diamondIDT)
        .Field("movieIDT", &SeasonPassManager::movieIDT)
        .Field("keyCommonIDT", &SeasonPassManager::keyCommonIDT)
        .Field("keyRareIDT", &SeasonPassManager::keyRareIDT)
        .Field("keyEpicIDT", &SeasonPassManager::keyEpicIDT)
        .Field("markingIDT", &SeasonPassManager::markingIDT);
}

void SeasonPassSeam::Init()
{
    // The template is instantiated when no manager is found in the scene, so a repeated Init does
    // not add a second one.
    if (Engine::SceneManager::FindObjectOfType<SeasonPassManager>(true) == nullptr)
        if (const Engine::Template* found = Engine::Resources::LoadTemplate(ManagerTemplate))
            found->CreateInstance();
    if (SeasonPassManager* season = SeasonPassManager::Instance())
        season->Init();
}

bool SeasonPassSeam::CanSpawnStars()
{
    // Without a manager the answer is false, so no stars spawn before the season is in place.
    const SeasonPassManager* season = SeasonPassManager::Existing();
    return season != nullptr && season->CanSpawnStars();
}

void SeasonPassSeam::AddExp()
{
    if (SeasonPassManager* season = SeasonPassManager::Instance())
        season->AddExp();
}

void SeasonPassSeam::UpdateSeasonState()
{
    if (SeasonPassManager* season = SeasonPassManager::Existing())
        season->UpdateSeasonState();
}

void InstallSeasonPass()
{
    // The component type has to be known before Init creates an instance of the template that
    // carries it.
    RegisterSeasonPassManager();
    auto seam = std::make_shared<SeasonPassSeam>();
    InstallSeasonPassService(seam);
    Corvane::RecordHooks::SetSeasonPass(seam);
}

} // namespace Lumora
