/*
 * Runs a page's offer of a reward for watching a video. OnCreate settles which buttons exist and
 * points both at Request; Refresh then decides which one shows, first on enabling and afterwards
 * at intervals from OnFrame. Request hands the ad layer the placement and a callback that grants
 * the page's reward. The placement name must be set before OnCreate, which copies it into a shared
 * ad button.
 */
#include "ui/services/RewardVideoOffer.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "services/AdMgr.h"
#include "ui/services/AdButton.h"
#include "ui/services/PageBinding.h"

namespace Lumora
{

namespace
{
// One of the shared buttons, made under the offer; none when its template does not load.
template <typename T>
T* MakeShared(Engine::SceneObject& offer, const char* path)
{
    const Engine::Template* prefab = Engine::Resources::LoadTemplate(path);
    Engine::SceneObject* made = prefab != nullptr ? prefab->CreateInstance(&offer) : nullptr;
    // A template that does not load, an instance that is not made and an instance without the
    // wanted component all end here as null.
    T* button = made != nullptr ? made->GetComponent<T>() : nullptr;
    if (button == nullptr)
        Engine::Log::Warning("RewardVideoOffer: the shared button {} cannot be made", path);
    return button;
}
} // namespace

void RewardVideoOffer::OnCreate()
{
    // A page that places no buttons of its own gets the shared ones.
    if (!adButton && !skipButton)
    {
        if (AdButton* made = MakeShared<AdButton>(Owner(), AdButtonTemplate))
        {
            made->AdSceneId = placement;
            adButton = made;
        }
        // Shared buttons come as a pair: a page that places just one of the two keeps that one and
        // gets no second.
        skipButton = MakeShared<Engine::UI::Button>(Owner(), SkipButtonTemplate);
    }
    if (AdButton* button = adButton.Get())
        button->onClick.AddListener([this] { Request(); });
    OnPress(skipButton, [this] { Request(); });
}

void RewardVideoOffer::OnEnabled() { Refresh(); }

void RewardVideoOffer::OnDisabled() { Corvane::AnalyticsUtil::ResetPageAdShowCount(Placement()); }

void RewardVideoOffer::OnFrame()
{
    // With a last refresh at 10.0 s, the next one comes on the first frame at or after 13.0 s.
    if (Engine::Time::RealtimeSinceStartup() - lastRefresh >= RefreshSeconds)
        Refresh();
}

void RewardVideoOffer::Refresh()
{
    lastRefresh = Engine::Time::RealtimeSinceStartup();
    const bool noAds = Corvane::RecordManager::Data().isNoAds;
    if (Engine::UI::Button* skip = skipButton.Get())
        skip->Owner().SetActive(noAds);
    AdButton* button = adButton.Get();
    // After the purchase the ad button is hidden and the method ends here, so no showing of it is
    // reported.
    if (button == nullptr || noAds)
    {
        if (button != nullptr)
            button->Owner().SetActive(false);
        return;
    }
    button->Owner().SetActive(true);
    // The button stays visible without a video and is merely not pressable; a later refresh picks
    // up a video that has arrived since.
    button->interactable = AdMgr::Instance()->HasVideo() && button->IsVideoReady();
    Corvane::AnalyticsUtil::OnRewardVideoBtnShow(Placement());
}

void RewardVideoOffer::Request()
{
    // The callback owns a copy of the reward, so it reads nothing from this component, and a later
    // SetReward does not alter a request already made.
    std::function<void()> grant = reward;
    AdMgr::Instance()->ShowRewardVideo(Placement(), Engine::Handle<Engine::Component>(this),
                                       [grant](const std::any&) {
                                           // An offer whose page set no reward holds an empty
                                           // function, and calling that would throw.
                                           if (grant)
                                               grant();
                                       });
}

} // namespace Lumora
