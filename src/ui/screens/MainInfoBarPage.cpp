#include "ui/screens/MainInfoBarPage.h"

#include "engine/scene/SceneManager.h"
#include "framework/app/record/RecordManager.h"

namespace Lumora
{

void MainInfoBarPage::OnCreate()
{
    listeners.push_back(Corvane::Messenger::AddListener<int>("OnCashUpdate", [this](int) { SaveRecord(); }));
    listeners.push_back(Corvane::Messenger::AddListener<int>("OnDiamondUpdate", [this](int) { SaveRecord(); }));
}

void MainInfoBarPage::SaveRecord()
{
    // Only the game's own record manager saves; a bar opened without one (a page test) saves nothing.
    if (recordManager.Get() == nullptr)
        recordManager = Engine::SceneManager::FindObjectOfType<Corvane::RecordManager>(true);
    if (Corvane::RecordManager* manager = recordManager.Get())
        manager->Save();
}

} // namespace Lumora
