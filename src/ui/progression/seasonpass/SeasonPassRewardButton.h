#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/seasonpass/SeasonPassRewards.h"

namespace Lumora
{

// One reward of a season row: its icon and count, whether it is locked, claimed or claimable,
// and the bubble with its description. A click claims it, leads to the shop when only the pass is
// missing, or shows the bubble; the bubble of the button clicked before closes first.
class SeasonPassRewardButton : public Engine::Component
{
public:
    Engine::Handle<Engine::UI::Button> rewardButton;
    Engine::Handle<Engine::UI::Image> bgIcon;
    Engine::Handle<Engine::SceneObject> bgMask;
    Engine::Handle<Engine::UI::Image> rewardIcon;
    Engine::Handle<Engine::UI::Image> movieRankIcon;
    Engine::Handle<Engine::UI::Text> rewardCountText;
    Engine::Handle<Engine::SceneObject> lockedTip;
    Engine::Handle<Engine::SceneObject> claimedTip;
    Engine::Handle<Engine::SceneObject> canClaimTip;
    Engine::Handle<Engine::SceneObject> bubble;
    Engine::Handle<Engine::UI::Text> bubbleTipText;
    std::string bgFreeSprite;
    std::string bgPaidSprite;
    Engine::Handle<Engine::SceneObject> superRewardParticle1;
    Engine::Handle<Engine::SceneObject> superRewardParticle2;

    static Engine::Handle<SeasonPassRewardButton> lastClickedButton;

    const SeasonPassReward& Reward() const { return reward; }
    bool IsBubbleShown() const;

    void RefreshState(int index, bool isPaid);
    void RefreshRewardState();
    void OnRewardClick();
    // A few seconds after a collection was claimed: its tip goes away.
    void AfterShowOfflineDurationTip();

    static constexpr float TipSeconds = 3.0f;

protected:
    void OnCreate() override;

private:
    void ClaimReward();
    void ShowGrant(const SeasonPassGrant& grant);
    void ShowBubble(bool shown);
    std::string BubbleText() const;

    SeasonPassReward reward;
};

} // namespace Lumora
