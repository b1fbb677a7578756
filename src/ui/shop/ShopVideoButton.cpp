/*
 * Holds the shared steps of buttons that play a rewarded video: attaching a refresh, showing
 * whether a video is there, and playing one to open a free box. The three functions keep no state
 * of their own; they work on the button, the record and the ad manager.
 */
#include "ui/shop/ShopVideoButton.h"

#include "engine/scene/SceneObject.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "services/AdMgr.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

Corvane::UIRefresh* AttachVideoRefresh(Engine::UI::Button* button, std::function<void()> callback)
{
    if (button == nullptr)
        return nullptr;
    Corvane::UIRefresh* refresh = button->Owner().GetComponent<Corvane::UIRefresh>();
    // A repeated call finds the component added before, so the button carries one refresh instead
    // of one per call.
    if (refresh == nullptr)
        refresh = button->Owner().AddComponent<Corvane::UIRefresh>();
    refresh->SetCallback(std::move(callback));
    refresh->SetRefreshing(false);
    return refresh;
}

void ShowVideoAvailability(Engine::UI::Button* button, Corvane::VideoSceneId placement, Engine::SceneObject* hasFace,
                           Engine::SceneObject* noFace)
{
    const bool has = AdMgr::Instance()->HasVideo();
    if (button != nullptr)
    {
        // The lookup needs the button's owner, so it sits inside the null check; faces passed in
        // by the caller still switch without a button.
        if (hasFace == nullptr)
            hasFace = button->Owner().FindChild("hasAds");
        if (noFace == nullptr)
            noFace = button->Owner().FindChild("noAds");
        Corvane::UIManager::ChangeGreenButtonTextColorInteractable(*button, has);
    }
    if (hasFace != nullptr)
        hasFace->SetActive(has);
    if (noFace != nullptr)
        noFace->SetActive(!has);
    Corvane::AnalyticsUtil::OnRewardVideoBtnShow(placement);
}

void WatchVideoForFreeBox(Engine::Component& page, Corvane::VideoSceneId placement, std::function<void()> open)
{
    Talwen::UI::PlayClickSound();
    AdMgr::Instance()->ShowRewardVideo(placement, Engine::Handle<Engine::Component>(&page),
                                       [open = std::move(open)](const std::any&) {
                                           // The count drops before the box opens, so whatever
                                           // `open` draws already reads the reduced number.
                                           Corvane::RecordManager::Data().AddFreeBoxCount(-1);
                                           open();
                                       });
}

} // namespace Lumora
