#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIBasePage.h"
#include "framework/core/Messenger.h"
#include "framework/core/pool/Pool.h"
#include "ui/screens/SeasonPassEntrance.h"

namespace Lumora
{

// The always-open main screen over the world: the buttons to every other page, the profit boost
// with its countdown and blinking hint, the shop's offer buttons at their rating gates, the badges
// that point to something to do, the season-pass entrance and the hourly income bars. Its buttons,
// badges and offers are polled every half second of real time while it is open.
class MainPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/MainPage";
    static constexpr float PollSeconds = 0.5f;
    static constexpr float ProfitHintDelaySeconds = 60.0f;
    static constexpr int FpsFirstCountedFrame = 121;
    static constexpr int FpsLastCountedFrame = 300;
    static constexpr float FpsKeepAtLeast = 50.0f;
    static constexpr float DroppedDrawingScale = 0.75f;
    static constexpr float FirstLoadingFpsSeconds = 12.0f;
    static constexpr float IncomeBarRowHeight = 100.0f;
    static constexpr float ProfitCountDownShortHeight = 80.0f;
    static constexpr float ProfitCountDownTallHeight = 120.0f;

    Engine::Handle<Engine::UI::Button> movieBtn;
    Engine::Handle<Engine::UI::Button> screeningRoomBtn;
    Engine::Handle<Engine::UI::Button> btnSettings;
    Engine::Handle<Engine::UI::Button> btnStatistics;
    Engine::Handle<Engine::UI::Button> btnSignIn;
    Engine::Handle<Engine::SceneObject> dotBtnSignIn;
    Engine::Handle<Engine::UI::Button> btnShop;
    Engine::Handle<Engine::UI::Animator> animShop;
    Engine::Handle<Engine::UI::Button> taskBtn;
    Engine::Handle<Engine::SceneObject> taskHighlight;
    Engine::Handle<Engine::UI::Button> btnCollect;
    // The buttons inside the three boost panes; empty while the pane slots are.
    Engine::Handle<Engine::UI::Button> btnExCash;
    Engine::Handle<Engine::UI::Button> btnQucikPass;
    Engine::Handle<Engine::UI::Button> btnExCustomer;
    Engine::Handle<Engine::UI::Button> btnFund;
    Engine::Handle<Engine::UI::Button> btnNoAds;
    Engine::Handle<Engine::UI::Button> btnGift;
    Engine::Handle<Engine::UI::Button> btnOnce;
    Engine::Handle<Engine::UI::Text> textOnceCd;
    Engine::Handle<Engine::UI::Image> imageBtnGiftBg;
    Engine::Handle<Engine::UI::Image> imageBtnGiftIcon;
    Engine::Handle<Engine::UI::Text> textBtnGift;
    Engine::Handle<Engine::UI::Animator> animBtnFund;
    Engine::Handle<Engine::SceneObject> uiShinyBtnFund;
    Engine::Handle<Engine::UI::Image> imageBtnFund;
    std::vector<std::string> spritesBtnFundBg;
    Engine::Handle<Engine::UI::Button> btnBoostProfit;
    Engine::Handle<Engine::UI::UiRect> boostProfitCountDownBg;
    Engine::Handle<Engine::UI::Text> boostProfitCountDownText;
    Engine::Handle<Engine::SceneObject> tipBoostProfit;
    Engine::Handle<Engine::SceneObject> taskDotTip;
    Engine::Handle<Engine::UI::Text> taskDotTipCount;
    Engine::Handle<Engine::SceneObject> screeningRoomDotTip;
    Engine::Handle<Engine::SceneObject> movieUpgradeTip;
    Engine::Handle<SeasonPassEntrance> seasonPassEntrance;
    std::vector<std::string> spritesBtnGiftBg;
    std::vector<std::string> spritesBtnGiftIcon;
    std::vector<std::string> idtsBtnGift;
    std::string vantleInfoBarPrefab;
    std::string tipInfoBarPrefab;
    Engine::Handle<Engine::SceneObject> infoBarParent;
    Engine::Handle<Engine::SceneObject> cameraTip;
    Corvane::Pool* vantleInfoBarPool = nullptr;
    Corvane::Pool* tipInfoBarPool = nullptr;
    bool isOpen = false;
    std::int32_t frameCount = 0;
    float fpsTotal = 0.0f;
    float delayProfit = ProfitHintDelaySeconds;
    float timerProfit = 0.0f;
    float checkDisplayTaskInterval = 0.0f;

    void OnOpen() override;
    void OnClose() override;
    void UpdateButtonState();
    // The offer buttons of the poll (gift pack, no-ads, one-time pack, fund, collection) for a
    // tutorial state and a rating.
    void RefreshOffers(bool novice, float rating);
    // The tutorial shows and hides "MovieBtn", "ScreeningRoomBtn", "TaskBtn" and "ShopBtn" (the shop
    // and the extra-cash button together); any other name changes nothing.
    void SetBtnState(const std::string& btnName, bool state);
    // Also reached by a tap on the extra-customer car waiting at its stop.
    void OnExCustomer();
    void RefreshClockInfoBar();
    // The rooms in slot order that get an income bar (a last movie and a ticket price), with the
    // bar's height under the tips bar.
    struct IncomeRoom
    {
        std::int32_t lastMovieId = -1;
        std::int32_t ticketPrice = 0;
    };
    struct IncomeBarRow
    {
        std::size_t room = 0;
        float y = 0.0f;
    };
    static std::vector<IncomeBarRow> IncomeBarRows(const std::vector<IncomeRoom>& rooms);
    void OnPurchaseSucc(const std::string& productId);
    void CheckCDs(float realSeconds);
    // One frame-rate reading of the start-up check; true on the reading that ran the check.
    bool CountFrameRate(float fps);
    // Opens the page of a main-page button by its name in the button table; false when its page
    // cannot open yet (its template is not there).
    bool OpenButtonPage(std::string_view buttonName);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void BindButtons();
    void RefreshBadges();
    void MakeBarPools();
    Engine::Routine ReportFirstLoadingFps();

    std::vector<Corvane::ListenerToken> listeners_;
};

} // namespace Lumora
