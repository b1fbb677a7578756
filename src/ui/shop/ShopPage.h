#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/PageServices.h"
#include "framework/app/pages/UIBasePage.h"
#include "framework/core/Messenger.h"
#include "ui/shop/ShopBasePage.h"
#include "ui/shop/ShopInfoBar.h"
#include "ui/shop/ShopLayout.h"

namespace Lumora
{

enum class ShopPageId
{
    GachaBox = 0,
    Shopwindow = 1,
    SeasonPass = 2,
    DailyPack = 3,
    Pack = 4,
    VIP = 5,
    Assistant = 6,
    Cash = 7,
    Diamond = 8,
    Blank = 9,
};

// One key of an authored curve, both values 0..1.
struct ShopCurveKey
{
    float time = 0.0f;
    float value = 0.0f;
};
// The authored easing of a jump, linear between its keys (a straight line without keys).
float EvaluateCurve(const std::vector<ShopCurveKey>& keys, float t);

// The pages the shop hides while it covers them and brings back when it closes, by who opened it.
std::vector<std::string> PagesHiddenByShop(std::string_view pageFrom);
std::vector<std::string> PagesBackAfterShop(std::string_view pageFrom);

// How the shop reaches other pages; the page manager unless a test puts its own.
class ShopPageSwitcher
{
public:
    virtual ~ShopPageSwitcher() = default;
    virtual void Open(const std::string& pageTemplate);
    virtual void Close(const std::string& pageTemplate);
};

// The shop: one scroll view over a column of tabs and a filler, opened by other pages at a tab.
// It hides its opener's pages once its opening has played and brings them back when it closes;
// tabs fill themselves the first time they scroll into view after each opening.
class ShopPage : public Corvane::UIBasePage, public Corvane::IShopPage
{
public:
    static constexpr const char* Template = "Templates/UI/ShopPage";

    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<ShopInfoBar> shopInfoBar;
    Engine::Handle<Engine::UI::ScrollRect> scrollRect;
    std::vector<ShopCurveKey> jumpCurve;
    float jumpTime = 0.4f;
    std::vector<Engine::Handle<Engine::UI::Button>> jumpBtns;
    std::vector<int> jumpPageIds{0, 3, 4, 5, 6, 7, 8};
    Engine::Handle<Engine::UI::UiRect> contentPanel;
    Engine::Handle<Engine::UI::VerticalLayoutGroup> verticalLayoutGroup;
    float viewHeight = 0.0f;
    std::vector<Engine::Handle<ShopBasePage>> contentList;
    ShopLayout layout;
    float targetJumpPos = 0.0f;
    float startjumpPos = 0.0f;
    double timeStart = 0.0;
    bool isJumping = false;
    std::string pageFrom;
    bool isOpen = false;
    bool seasonTabShown = true;
    bool measured = false;

    // A test's own page manager; none means the real one.
    static inline ShopPageSwitcher* switcher = nullptr;
    // Whether the season pass can still be bought, which shows its tab. Until the season pass
    // manager answers, the tab is shown.
    static inline std::function<bool()> canBuyPaidPass;

    void SetChildPos(int pageId) override;
    void SetOpenFromPage(std::string from) { pageFrom = std::move(from); }
    void CheckPageVisiable();
    // A tab's own opening shows its object; the season-pass tab stays as the shop decided.
    void ApplyTabVisibility(ShopBasePage& tab);
    void ResizeContent();
    void OnJumpClicked(int button);
    void UpdateStates();
    void OnGetCash();
    void OnCashFlyDone();
    void OnDiamondFlyDone();
    void OnPurchaseSucc(const std::string& productId);

    float ContentOffset() const;
    void SetContentOffset(float offset);

    void OnOpen() override;
    void OnClose() override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void MeasureLayout();
    void OnOpenDone();
    float Spacing() const;
    float VerticalPadding() const;

    std::vector<Corvane::ListenerToken> listeners;
};

} // namespace Lumora
