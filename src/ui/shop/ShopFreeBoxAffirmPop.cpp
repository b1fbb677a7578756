/*
 * Offers one way to take the free box at a time: the free button in mode 0, otherwise a countdown
 * with a video or skip-video button. ChangeMode lays the pop-up out, and OnFrame rewrites the
 * countdown and switches to mode 0 once it has run out. A successful claim opens box 0 on
 * ShopOpenBoxPage and then closes this pop-up.
 */
#include "ui/shop/ShopFreeBoxAffirmPop.h"

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "services/AdMgr.h"
#include "ui/shop/ShopOpenBoxPage.h"
#include "ui/shop/ShopVideoButton.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
template <typename T>
void ShowOwner(const Engine::Handle<T>& component, bool shown)
{
    if (T* target = component.Get())
        target->Owner().SetActive(shown);
}

void OpenFreeBox()
{
    // Passing false for again makes the page play the box drop instead of jumping to the card.
    if (ShopOpenBoxPage* show = ShopOpenBoxPage::OpenPage())
        show->OpenBox(0, true, false);
}
} // namespace

void ShopFreeBoxAffirmPop::OnCreate()
{
    if (Engine::UI::Button* button = closeBtn.Get())
        button->onClick.AddListener([this] { OnCloseClicked(); });
    if (Engine::UI::Button* button = btnFree.Get())
        button->onClick.AddListener([this] { OnFreeClicked(); });
    for (const auto& video : {btnAd, btnSkipAd})
        if (Engine::UI::Button* button = video.Get())
            button->onClick.AddListener([this] { OnAdClicked(); });
    adUIRefresh = AttachVideoRefresh(btnAd.Get(), [this] { UpdateAdBtn(); });
}

void ShopFreeBoxAffirmPop::ChangeMode(int value)
{
    mode = value;
    // Everything is hidden and the video refresh stopped first, so switching from mode 1 to 0
    // leaves no countdown or video button behind.
    ShowOwner(btnAd, false);
    ShowOwner(btnSkipAd, false);
    ShowOwner(btnFree, false);
    if (Engine::SceneObject* node = timeNode.Get())
        node->SetActive(false);
    if (Corvane::UIRefresh* refresh = adUIRefresh.Get())
        refresh->SetRefreshing(false);
    if (mode == 0)
    {
        ShowOwner(btnFree, true);
        return;
    }
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    if (Engine::SceneObject* node = timeNode.Get())
        node->SetActive(true);
    Corvane::UIManager::SetModelText(timeText.Get(), Corvane::UIManager::GetCDStringMin(record.GetFreeBoxCd()));
    if (record.isNoAds)
        ShowOwner(btnSkipAd, true);
    else
    {
        ShowOwner(btnAd, true);
        if (Corvane::UIRefresh* refresh = adUIRefresh.Get())
            refresh->SetRefreshing(true);
        // Sets the button at once rather than waiting for the next refresh.
        UpdateAdBtn();
    }
}

void ShopFreeBoxAffirmPop::UpdateAdBtn() { ShowVideoAvailability(btnAd.Get(), VideoSceneId::freeBox); }

void ShopFreeBoxAffirmPop::OnFrame()
{
    // Advance comes first in the test so the timer keeps running in mode 0 as well; in the other
    // order it would stand still there.
    if (!timer.Advance(Engine::Time::FixedDeltaTime()) || mode != 1)
        return;
    const Engine::TimeSpan left = Corvane::RecordManager::Data().GetFreeBoxCd();
    if (left.TotalSeconds() > 0.0)
        Corvane::UIManager::SetModelText(timeText.Get(), Corvane::UIManager::GetCDStringMin(left));
    else
        ChangeMode(0);
}

void ShopFreeBoxAffirmPop::OnFreeClicked()
{
    Talwen::UI::PlayClickSound();
    // When the box cannot be taken, nothing opens and the pop-up stays up.
    if (!TakeFreeBox(Corvane::RecordManager::Data()))
        return;
    OpenFreeBox();
    OnClose();
}

void ShopFreeBoxAffirmPop::OnAdClicked()
{
    WatchVideoForFreeBox(*this, VideoSceneId::freeBox, [this] {
        OpenFreeBox();
        OnClose();
    });
}

void ShopFreeBoxAffirmPop::OnCloseClicked()
{
    Talwen::UI::PlayCloseSound();
    OnClose();
}

void ShopFreeBoxAffirmPop::OnClose()
{
    UIBasePage::OnClose();
    Corvane::AnalyticsUtil::ResetPageAdShowCount(VideoSceneId::freeBox);
}

} // namespace Lumora
