#include "ui/screens/LoadingPage.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/app/pages/UIManager.h"
#include "ui/screens/MainInfoBarPage.h"
#include "ui/screens/MainPage.h"

namespace Lumora
{

void LoadingPage::OnOpen()
{
    UIBasePage::OnOpen();
    if (auto* root = Corvane::UIManager::RootCanvas())
    {
        std::vector<UIBasePage*> pages;
        for (Engine::SceneObject* child : root->Owner().Children())
            if (auto* page = child->GetComponent<UIBasePage>())
                pages.push_back(page);
        for (UIBasePage* page : pages)
            if (page != this && dynamic_cast<MainPage*>(page) == nullptr && dynamic_cast<MainInfoBarPage*>(page) == nullptr)
                page->OnClose();
    }
    // Started after the base's open, which stops every routine on the page.
    StartRoutine(HandOver());
}

Engine::Routine LoadingPage::HandOver()
{
    co_await Engine::WaitForSeconds(HandOverSeconds);
    OnClose();
    Corvane::UIManager::Open(MainPage::Template);
    Corvane::UIManager::Open(MainInfoBarPage::Template);
    Corvane::UIManager::Open(OffLinePageTemplate);
}

} // namespace Lumora
