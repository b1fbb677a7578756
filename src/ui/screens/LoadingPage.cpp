/*
 * Covers the return to the game with a short timed page. OnOpen resets the counter and texts,
 * closes the other pages and blocks taps on the districts. OnFrame advances the bar until the time
 * is up, then HandOver closes this page, opens the main ones and unblocks the taps. The block set
 * in OnOpen is lifted only there.
 */
#include "ui/screens/LoadingPage.h"

#include <vector>

#include "config/assets/GameConfig.h"
#include "config/assets/UIConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/startup/AndroidUtils.h"
#include "framework/core/ListExtensions.h"
#include "framework/core/localization/Loc.h"
#include "simulation/DistrictsManager.h"
#include "simulation/services/OfflineService.h"
#include "ui/screens/MainInfoBarPage.h"
#include "ui/screens/MainPage.h"
#include "world/camera/CameraController.h"

namespace Lumora
{

namespace
{
void SetDistrictsClickable(bool clickable)
{
    if (DistrictsManager* districts = DistrictsManager::Existing())
        districts->isClickable = clickable;
}

// Gives an empty string when there is no configuration or no tip to pick.
std::string RandomTip()
{
    const GameConfig* config = GameConfig::Instance();
    if (config == nullptr)
        return {};
    const std::vector<std::string>& tips = config->TipsIdts;
    // A build without tips shows none.
    const std::string* term = Corvane::ListExtensions::GetRandomItem(tips);
    return term != nullptr ? Corvane::Loc::GetText(*term) : std::string();
}
} // namespace

void LoadingPage::Register()
{
    Corvane::RegisterPage<LoadingPage>("LoadingPage")
        .Field("version", &LoadingPage::version)
        .Field("progressBar", &LoadingPage::progressBar)
        .Field("textTips", &LoadingPage::textTips);
}

void LoadingPage::OnOpen()
{
    UIBasePage::OnOpen();
    // The page can be opened again, so each opening starts the count from zero.
    progress = 0.0f;
    if (Engine::UI::Text* text = version.Get())
        text->SetText("V" + Corvane::AndroidUtils::GetVersionName());
    if (Engine::UI::Text* text = textTips.Get())
        text->SetText(RandomTip());
    if (Engine::UI::Image* bar = progressBar.Get())
        bar->fillAmount = 0.0f;
    CloseOtherPages();
    SetDistrictsClickable(false);
}

void LoadingPage::CloseOtherPages()
{
    Engine::UI::Canvas* root = Corvane::UIManager::RootCanvas();
    if (root == nullptr)
        return;
    // The pages are gathered first, because closing one could change the child list during the
    // walk.
    std::vector<UIBasePage*> pages;
    for (Engine::SceneObject* child : root->Owner().Children())
        if (auto* page = child->GetComponent<UIBasePage>())
            pages.push_back(page);
    // Pages already closed are left alone, as are this page, the main page and the status bar.
    for (UIBasePage* page : pages)
        if (page != this && page->IsOpened() && dynamic_cast<MainPage*>(page) == nullptr &&
            dynamic_cast<MainInfoBarPage*>(page) == nullptr)
            page->OnClose();
}

void LoadingPage::OnFrame()
{
    if (!IsOpened())
        return;
    // The counter holds elapsed seconds, not frames: at a steady 0.1 s per frame the hand-over
    // comes after about 15 frames.
    progress += Engine::Time::DeltaTime();
    if (Engine::UI::Image* bar = progressBar.Get())
        bar->fillAmount = progress;
    if (progress >= HandOverSeconds)
        HandOver();
}

void LoadingPage::HandOver()
{
    progress = 0.0f;
    const UIConfig* pages = UIConfig::Instance();
    // Without the configuration the page's own template path serves as its name, so the hand-over
    // still works.
    Corvane::UIManager::Close(pages != nullptr ? pages->LoadingPage : std::string(Template));
    Corvane::UIManager::Open(pages != nullptr ? pages->MainPage : std::string(MainPage::Template));
    Corvane::UIManager::Open(pages != nullptr ? pages->MainInfoBarPage : std::string(MainInfoBarPage::Template));
    OfflineService::Get().OpenOffLinePage();
    if (CameraController* camera = CameraController::Existing())
    {
        // The world is drawn again whatever the camera was showing before, since a full-screen
        // page may have limited it to the UI.
        camera->RenderDefault();
        camera->ResetCamera();
    }
    // Taps return last, once the pages are open and the camera is reset.
    SetDistrictsClickable(true);
}

} // namespace Lumora
