#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIBasePage.h"
#include "ui/services/RewardVideoOffer.h"

namespace Lumora
{

// A pop-up that sells a boost for a rewarded video (or at once after the removal of ads).
class BoostPage : public Corvane::UIBasePage
{
public:
    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<RewardVideoOffer> adOffer;
    bool isRewarded = false;

    virtual void OnVideoReward() = 0;
    virtual void OnCloseClicked();

protected:
    void OnCreate() override;
};

// The pages of the three sliding offers: they tell their pane when they open and close, and at
// close whether the reward was taken (a long cool-down) or not (a short one).
class OfferPanePage : public BoostPage
{
public:
    void OnOpen() override;
    void OnClose() override;

protected:
    virtual std::string_view PageOpenEvent() const = 0;
    virtual std::string_view ResetEvent() const = 0;
    virtual void UpdateStates() = 0;
};

class ExCashPage : public OfferPanePage
{
public:
    Engine::Handle<Engine::UI::Text> textGold;
    std::int32_t cash = 0;

    void OnVideoReward() override;

protected:
    std::string_view PageOpenEvent() const override { return "OnExCashPageOpen"; }
    std::string_view ResetEvent() const override { return "ResetExCashCd"; }
    void UpdateStates() override;
};

class ExCustomerPage : public OfferPanePage
{
public:
    Engine::Handle<Engine::UI::Text> textGold;
    Engine::Handle<Engine::SceneObject> paneDiamond;

    void OnOpen() override;
    void OnVideoReward() override;
    void OnCloseClicked() override;

protected:
    std::string_view PageOpenEvent() const override { return "OnExCustomerPageOpen"; }
    std::string_view ResetEvent() const override { return "ResetExCustomerCd"; }
    void UpdateStates() override;
};

class QuickPage : public OfferPanePage
{
public:
    Engine::Handle<Engine::SceneObject> paneDiamond;

    void OnVideoReward() override;

protected:
    std::string_view PageOpenEvent() const override { return "OnQuickPassPageOpen"; }
    std::string_view ResetEvent() const override { return "ResetQuickPassCd"; }
    void UpdateStates() override;
};

// Ten more minutes of boosted profit per video, up to an hour; leads to the shop's assistants,
// whose profit bonus lasts.
class ProfitPage : public BoostPage
{
public:
    Engine::Handle<Engine::UI::Button> btnGO;
    Engine::Handle<Engine::SceneObject> btnComplete;
    Engine::Handle<Engine::UI::Text> textLeftTime;
    Engine::Handle<Engine::UI::Text> texTimeLimit;
    Engine::Handle<Engine::UI::UiRect> imageProgress;
    float progressFullWidth = 0.0f;
    float timeElapsed = 0.0f;

    void OnOpen() override;
    void OnClose() override;
    void OnVideoReward() override;
    void OnCloseClicked() override;
    void OnGOClicked();
    void RefreshLeftTime();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void UpdateStates();
};

} // namespace Lumora
