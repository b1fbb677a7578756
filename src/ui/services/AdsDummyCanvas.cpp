/*
 * Draws mock ads from one template and reports how the player ended them. Create makes the object,
 * OnCreate hides the ad parts and wires the buttons, and each Show method reveals its own part.
 * The interstitial and the rewarded video set the volume to 0 when shown, and their closing
 * methods set it back to 1 before they tell AdsDummyHandler how the ad ended.
 */
#include "ui/services/AdsDummyCanvas.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/app/audio/AudioManager.h"
#include "ui/services/PageBinding.h"

namespace Lumora
{

namespace
{

constexpr TermLabel Labels[] = {
    {"Banner/Label", "AdsDummy_Banner"},
    {"Interstitial/Label", "AdsDummy_Interstitial"},
    {"RewardedVideo/Label", "AdsDummy_Video_Playing"},
    {"RewardedVideo/Reward/Label", "AdsDummy_Button_Reward"},
    {"RewardedVideo/Close/Label", "AdsDummy_Button_Close"},
    {"NativeContainer/Native/Label", "AdsDummy_Native"},
};

void SetShown(const Engine::Handle<Engine::SceneObject>& object, bool shown)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(shown);
}

// A pixel value in canvas units, whole units only; a value that is not a number gives 0.
float CanvasUnits(int pixels, float scaleFactor)
{
    // With a scale of 2, 101 pixels give 50.5 and are cut to 50, and -101 gives -50. An infinite
    // result also becomes 0.
    float units = std::trunc(static_cast<float>(pixels) / scaleFactor);
    return std::isfinite(units) ? units : 0.0f;
}

} // namespace

AdsDummyCanvas* AdsDummyCanvas::Create()
{
    const Engine::Template* source = Engine::Resources::LoadTemplate(Resource);
    Engine::SceneObject* object = source != nullptr ? source->CreateInstance() : nullptr;
    auto* created = object != nullptr ? object->GetComponent<AdsDummyCanvas>() : nullptr;
    if (created == nullptr)
    {
        Engine::Log::Error("AdsDummyCanvas: {} does not make the mock ad canvas", Resource);
        return nullptr;
    }
    object->KeepAcrossScenes();
    object->SetActive(true);
    return created;
}

void AdsDummyCanvas::OnCreate()
{
    if (!canvas)
        canvas = Owner().GetComponent<Engine::UI::Canvas>();
    SetShown(bannerObject, false);
    SetShown(interstitialObject, false);
    SetShown(rewardedVideoObject, false);
    SetShown(nativeContainer, false);
    if (Engine::SceneObject* banner = bannerObject.Get())
        bannerRectTransform = &Engine::UI::RectOf(*banner);
    if (Engine::SceneObject* native = nativeObject.Get())
        nativeRectTransform = &Engine::UI::RectOf(*native);
    OnPress(closeInterstitial, [this] { CloseInterstitial(); });
    OnPress(closeRewardedVideo, [this] { CloseRewardedVideo(); });
    // Only the player's press reports the closing; HideNativeAd hides the same container without
    // telling the handler.
    OnPress(closeNativeAd, [this] {
        SetShown(nativeContainer, false);
        if (auto* handler = Corvane::AdsDummyHandler::Instance())
            handler->OnNativeAdClosed();
    });
    OnPress(getVideoReward, [this] { GetVideoReward(); });
    ApplyTerms(Owner(), Labels);
}

void AdsDummyCanvas::ShowBanner(Corvane::BannerPos position)
{
    Engine::UI::UiRect* rect = bannerRectTransform.Get();
    if (rect == nullptr)
        return;
    // One number serves the pivot and both anchors: at 1 the banner's top edge sits on its
    // parent's top, and at 0, for any position other than Top, its bottom edge sits on the
    // parent's bottom. Anchors from 0 to 1 across stretch it over the full width.
    float edge = position == Corvane::BannerPos::Top ? 1.0f : 0.0f;
    rect->pivot = {0.5f, edge};
    rect->anchorMin = {0.0f, edge};
    rect->anchorMax = {1.0f, edge};
    rect->anchorOffset = {0.0f, 0.0f};
    SetShown(bannerObject, true);
}

void AdsDummyCanvas::HideBanner() { SetShown(bannerObject, false); }

void AdsDummyCanvas::ShowInterstitial()
{
    Corvane::AudioManager::SetVolume(0.0f);
    SetShown(interstitialObject, true);
}

void AdsDummyCanvas::CloseInterstitial()
{
    Corvane::AudioManager::SetVolume(1.0f);
    SetShown(interstitialObject, false);
    // The handler is told last, so if it opens another ad from this call, that ad's mute is not
    // undone by the volume line above.
    if (auto* handler = Corvane::AdsDummyHandler::Instance())
        handler->OnInterstitialClosed();
}

void AdsDummyCanvas::ShowRewardedVideo()
{
    SetShown(rewardedVideoObject, true);
    Corvane::AudioManager::SetVolume(0.0f);
}

void AdsDummyCanvas::CloseRewardedVideo()
{
    SetShown(rewardedVideoObject, false);
    Corvane::AudioManager::SetVolume(1.0f);
    if (auto* handler = Corvane::AdsDummyHandler::Instance())
        handler->OnRewardVideoClosed();
}

// Ends the video just as CloseRewardedVideo does, but the handler hears of it as watched and not
// as closed.
void AdsDummyCanvas::GetVideoReward()
{
    SetShown(rewardedVideoObject, false);
    Corvane::AudioManager::SetVolume(1.0f);
    if (auto* handler = Corvane::AdsDummyHandler::Instance())
        handler->OnRewardVideoWatched();
}

void AdsDummyCanvas::ShowNativeAd(int x, int y, int width, int height)
{
    Engine::UI::UiRect* rect = nativeRectTransform.Get();
    const Engine::UI::Canvas* own = canvas.Get();
    float scale = own != nullptr ? own->ScaleFactor() : 1.0f;
    if (rect != nullptr && scale > 0.0f)
    {
        // The minus sign turns a y that counts downward into an offset that counts upward. At
        // scale 2, x 200, y 100 and a size of 301 by 100 become offset (100, -50) and size (150,
        // 50).
        rect->anchorOffset = {CanvasUnits(x, scale), -CanvasUnits(y, scale)};
        rect->sizeOffset = {CanvasUnits(width, scale), CanvasUnits(height, scale)};
    }
    SetShown(nativeContainer, true);
}

void AdsDummyCanvas::HideNativeAd() { SetShown(nativeContainer, false); }

} // namespace Lumora
