#include "ui/services/RewardVideoOffer.h"

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "services/AdMgr.h"
#include "ui/services/AdButton.h"
#include "ui/services/PageBinding.h"

namespace Lumora
{

void RewardVideoOffer::OnCreate()
{
    if (AdButton* button = adButton.Get())
        button->onClick.AddListener([this] { Request(); });
    OnPress(skipButton, [this] { Request(); });
}

void RewardVideoOffer::OnEnabled() { Refresh(); }

void RewardVideoOffer::OnDisabled() { Corvane::AnalyticsUtil::ResetPageAdShowCount(Placement()); }

void RewardVideoOffer::OnFrame()
{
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
    if (button == nullptr || noAds)
    {
        if (button != nullptr)
            button->Owner().SetActive(false);
        return;
    }
    button->Owner().SetActive(true);
    button->interactable = AdMgr::Instance()->HasVideo() && button->IsVideoReady();
    Corvane::AnalyticsUtil::OnRewardVideoBtnShow(Placement());
}

void RewardVideoOffer::Request()
{
    std::function<void()> grant = reward;
    AdMgr::Instance()->ShowRewardVideo(Placement(), Engine::Handle<Engine::Component>(this),
                                       [grant](const std::any&) {
                                           if (grant)
                                               grant();
                                       });
}

} // namespace Lumora
