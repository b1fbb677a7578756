/*
 * Runs the scrolling shop page: the first opening measures the column of tabs, and later
 * scrolling, jumps and visibility are worked out from that stored layout. While the page is open,
 * each frame goes through UpdateStates, which advances a running jump and then shows or hides the
 * children of each tab by whether it is in view. The opener's name in pageFrom picks the pages
 * closed once the opening has played and reopened on close, so it must be set before the opening
 * completes. Purchase messages start reward effects or a recheck of the season-pass tab.
 */
#include "ui/shop/ShopPage.h"

#include <algorithm>

#include "config/assets/AudioConfig.h"
#include "config/assets/UIConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/TimeManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "shop/ShopProducts.h"
#include "world/fly/FlyItemManager.h"
#include "world/fly/FlyItems.h"
#include "ui/screens/FullScreenPages.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
constexpr int SeasonPassTab = static_cast<int>(ShopPageId::SeasonPass);

// Takes a pointer to a UIConfig string member, so one helper serves all the page paths. The
// fallback covers both a missing config and an empty field.
std::string PageOf(std::string UIConfig::*page, const char* fallback)
{
    const UIConfig* pages = UIConfig::Instance();
    return pages != nullptr && !(pages->*page).empty() ? pages->*page : fallback;
}

std::string MainPagePath() { return PageOf(&UIConfig::MainPage, "Templates/UI/MainPage"); }
std::string InfoBarPath() { return PageOf(&UIConfig::MainInfoBarPage, "Templates/UI/MainInfoBarPage"); }
std::string ProfitPath() { return PageOf(&UIConfig::ProfitPage, "Templates/UI/ProfitPage"); }
std::string OfflinePath() { return PageOf(&UIConfig::OffLinePage, "Templates/UI/OffLinePage"); }
std::string SeasonPath() { return PageOf(&UIConfig::SeasonPassPage, "Templates/UI/SeasonPassPage"); }

// The override is read on each call, so setting or clearing it takes effect at once.
ShopPageSwitcher& Switcher()
{
    static ShopPageSwitcher real;
    return ShopPage::switcher != nullptr ? *ShopPage::switcher : real;
}

// Skips the call when the state already matches, since UpdateStates comes through here for the
// tabs' children on every frame.
void SetShown(Engine::SceneObject& object, bool shown)
{
    if (object.ActiveSelf() != shown)
        object.SetActive(shown);
}
} // namespace

// Times before the first key give its value and times after the last give the last one's. Keys
// must be sorted by time, because the search stops at the first key not earlier than t. With keys
// (0, 0), (0.5, 0.8), (1, 1) and t = 0.25, the result is 0 + 0.8 * 0.25 / 0.5 = 0.4.
float EvaluateCurve(const std::vector<ShopCurveKey>& keys, float t)
{
    if (keys.empty())
        return t;
    if (t <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time)
        {
            // The earlier keys were all passed over, so t lies after a and no later than b.
            const ShopCurveKey& a = keys[i - 1];
            const ShopCurveKey& b = keys[i];
            const float span = b.time - a.time;
            return span > 0.0f ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    return keys.back().value;
}

// An unknown or empty opener gives an empty list, so nothing is closed. A name added here needs
// its match in PagesBackAfterShop, or its pages stay closed after the shop.
std::vector<std::string> PagesHiddenByShop(std::string_view pageFrom)
{
    if (pageFrom == "main")
        return {MainPagePath(), InfoBarPath()};
    if (pageFrom == "profit")
        return {MainPagePath(), InfoBarPath(), ProfitPath()};
    if (pageFrom == "offline")
        return {MainPagePath(), InfoBarPath(), OfflinePath()};
    if (pageFrom == "season")
        return {SeasonPath()};
    return {};
}

// Same pages as in PagesHiddenByShop, but the info bar opens before the main page and the opener's
// own page comes last.
std::vector<std::string> PagesBackAfterShop(std::string_view pageFrom)
{
    if (pageFrom == "main")
        return {InfoBarPath(), MainPagePath()};
    if (pageFrom == "profit")
        return {InfoBarPath(), MainPagePath(), ProfitPath()};
    if (pageFrom == "offline")
        return {InfoBarPath(), MainPagePath(), OfflinePath()};
    if (pageFrom == "season")
        return {SeasonPath()};
    return {};
}

void ShopPageSwitcher::Open(const std::string& pageTemplate) { Corvane::UIManager::Open(pageTemplate); }

void ShopPageSwitcher::Close(const std::string& pageTemplate) { Corvane::UIManager::Close(pageTemplate); }

void ShopPage::OnCreate()
{
    listeners.push_back(Corvane::Messenger::AddListener<std::string>(
        "OnPurchaseSucc", [this](const std::string& productId) { OnPurchaseSucc(productId); }));
    if (Engine::UI::Button* button = closeBtn.Get())
        button->onClick.AddListener([this] { OnClose(); });
    // k is the button's position, which OnJumpClicked turns into a tab through jumpPageIds, so
    // both lists must keep the same order.
    for (std::size_t k = 0; k < jumpBtns.size(); ++k)
        if (Engine::UI::Button* button = jumpBtns[k].Get())
            button->onClick.AddListener([this, k] { OnJumpClicked(static_cast<int>(k)); });
    OnOpenComplete.AddListener([this] { OnOpenDone(); });
}

void ShopPage::OnDestroyed()
{
    // The listeners capture this, so their tokens are let go before the base class tears the page
    // down.
    listeners.clear();
    UIBasePage::OnDestroyed();
}

float ShopPage::Spacing() const
{
    const Engine::UI::VerticalLayoutGroup* group = verticalLayoutGroup.Get();
    return group != nullptr ? group->spacing : 0.0f;
}

float ShopPage::VerticalPadding() const
{
    const Engine::UI::VerticalLayoutGroup* group = verticalLayoutGroup.Get();
    return group != nullptr ? group->padding.top + group->padding.bottom : 0.0f;
}

// The heights cover every child of the content, while contentList takes only those that are tabs.
// The two therefore share indices only as long as any child that is not a tab comes after all the
// tabs.
void ShopPage::MeasureLayout()
{
    // Set before the early returns, so a page without a scroll view or content is not measured
    // again at the next opening.
    measured = true;
    Engine::UI::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr)
        return;
    viewHeight = Engine::UI::RectOf(scroll->Owner()).Size().y;
    if (!contentPanel)
        contentPanel = scroll->content;
    Engine::UI::UiRect* content = contentPanel.Get();
    if (content == nullptr)
        return;
    if (!verticalLayoutGroup)
        verticalLayoutGroup = content->Owner().GetComponent<Engine::UI::VerticalLayoutGroup>();
    contentList.clear();
    std::vector<float> heights;
    const std::vector<Engine::SceneObject*>& children = content->Owner().Children();
    for (Engine::SceneObject* child : children)
    {
        if (auto* tab = child->GetComponent<ShopBasePage>())
            contentList.emplace_back(tab);
        heights.push_back(Engine::UI::RectOf(*child).Size().y);
    }
    layout = MeasureShopLayout(heights, Spacing(), VerticalPadding(), viewHeight);
    // The last child takes the height the layout holds for it, which keeps the screen in step with
    // the stored sizes. The check keeps back() away from an empty column.
    if (!children.empty())
        Engine::UI::RectOf(*children.back()).SetSizeWithCurrentAnchors(false, layout.sizeList.back());
    content->SetSizeWithCurrentAnchors(false, layout.totalsize);
}

// Works from the stored layout instead of measuring again. Only the season-pass entry, index 2,
// can be marked as not shown.
void ShopPage::ResizeContent()
{
    Engine::UI::UiRect* content = contentPanel.Get();
    if (content == nullptr)
        return;
    std::vector<bool> shown(layout.sizeList.size(), true);
    if (shown.size() > static_cast<std::size_t>(SeasonPassTab))
        shown[SeasonPassTab] = seasonTabShown;
    ResizeShopLayout(layout, shown, Spacing(), VerticalPadding());
    content->SetSizeWithCurrentAnchors(false, layout.totalsize);
}

// Returns early when the answer has not changed, so the column is laid out again only on a real
// change. As seasonTabShown starts true, a first answer of false hides the tab.
void ShopPage::CheckPageVisiable()
{
    if (contentList.size() <= static_cast<std::size_t>(SeasonPassTab))
        return;
    const bool canBuy = canBuyPaidPass ? canBuyPaidPass() : true;
    if (canBuy == seasonTabShown)
        return;
    // Stored first, because both ApplyTabVisibility and ResizeContent read it.
    seasonTabShown = canBuy;
    if (ShopBasePage* tab = contentList[SeasonPassTab].Get())
        ApplyTabVisibility(*tab);
    ResizeContent();
}

// Finds the season-pass tab by comparing objects, so a tab can pass itself in without knowing its
// index.
void ShopPage::ApplyTabVisibility(ShopBasePage& tab)
{
    const bool isSeasonTab = contentList.size() > static_cast<std::size_t>(SeasonPassTab) &&
                             contentList[SeasonPassTab].Get() == &tab;
    SetShown(tab.Owner(), !isSeasonTab || seasonTabShown);
}

float ShopPage::ContentOffset() const
{
    const Engine::UI::ScrollRect* scroll = scrollRect.Get();
    return scroll != nullptr ? scroll->Offset().y : 0.0f;
}

void ShopPage::SetContentOffset(float offset)
{
    if (Engine::UI::ScrollRect* scroll = scrollRect.Get())
        scroll->SetOffset({scroll->Offset().x, offset});
}

// Moves at once, without easing. Call it after OnOpen, which measures the layout and puts the
// offset back to zero.
void ShopPage::SetChildPos(int pageId)
{
    targetJumpPos = layout.JumpTarget(pageId);
    SetContentOffset(targetJumpPos);
}

void ShopPage::OnJumpClicked(int button)
{
    Talwen::UI::PlayClickSound();
    // Stops the scroll view's own movement, which would otherwise pull against the eased jump.
    if (Engine::UI::ScrollRect* scroll = scrollRect.Get())
        scroll->StopMovement();
    // With the default jumpPageIds, button 1 leads to page 3, as pages 1 and 2 have no button.
    if (button < 0 || static_cast<std::size_t>(button) >= jumpPageIds.size())
        return;
    // Only the start is noted here; UpdateStates does the moving. Starting from the current offset
    // lets a click during a jump carry on from where the view stands.
    isJumping = true;
    timeStart = Engine::Time::ScaledTime();
    startjumpPos = ContentOffset();
    targetJumpPos = layout.JumpTarget(jumpPageIds[static_cast<std::size_t>(button)]);
}

// The jump moves first and visibility is judged by the new offset, so a tab that comes into view
// is shown in the same frame.
void ShopPage::UpdateStates()
{
    if (isJumping)
    {
        const float t = static_cast<float>(Engine::Time::ScaledTime() - timeStart);
        if (t <= jumpTime)
        {
            // With jumpTime 0.4 and t = 0.1 the share is 0.25, so without curve keys a jump from
            // 200 to 1000 stands at 200 + 0.25 * 800 = 400. A jumpTime of zero counts as finished,
            // which avoids the division.
            const float share = jumpTime > 0.0f ? std::clamp(t / jumpTime, 0.0f, 1.0f) : 1.0f;
            SetContentOffset(startjumpPos + EvaluateCurve(jumpCurve, share) * (targetJumpPos - startjumpPos));
        }
        else
        {
            // Sets the target exactly, as a frame rarely lands on jumpTime and the curve need not
            // end at 1.
            SetContentOffset(targetJumpPos);
            isJumping = false;
        }
    }
    const float y = ContentOffset();
    // A copy: a tab's refresh may open a page and so change the list's owner.
    const std::vector<Engine::Handle<ShopBasePage>> tabs = contentList;
    for (std::size_t i = 0; i < tabs.size() && i < layout.jumpPosList.size(); ++i)
    {
        ShopBasePage* tab = tabs[i].Get();
        if (tab == nullptr)
            continue;
        const float top = layout.jumpPosList[i];
        const float h = layout.sizeList[i];
        const bool inView = IsTabInView(top, h, y, viewHeight);
        // The children are switched, not the tab's own object, whose active state belongs to
        // ApplyTabVisibility.
        for (Engine::SceneObject* child : tab->Owner().Children())
            SetShown(*child, inView);
        // Called on every frame the tab is in view, not just when it enters, so an override must
        // bear repeated calls.
        if (inView)
            tab->OnShow();
    }
}

void ShopPage::OnFrame()
{
    if (isOpen)
        UpdateStates();
}

void ShopPage::OnOpen()
{
    UIBasePage::OnOpen();
    // Measured on the first opening, once the page hangs under the screen's canvas.
    if (!measured)
        MeasureLayout();
    isOpen = true;
    // A jump still running when the shop last closed would otherwise resume.
    isJumping = false;
    SetContentOffset(0.0f);
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // The record is brought up to date before UpdateStates lets the tabs draw from it.
    record.SynDate(Corvane::TimeManager::GetDateStr());
    record.CheckOpenBoxRefresh();
    // Comes before UpdateStates because it may change the layout that the view test reads.
    CheckPageVisiable();
    UpdateStates();
    if (ShopInfoBar* bar = shopInfoBar.Get())
        bar->RetargetCounters();
}

// Waits for the opening to finish, so the pages and the world behind the shop stay until then.
// OnClose undoes both.
void ShopPage::OnOpenDone()
{
    for (const std::string& page : PagesHiddenByShop(pageFrom))
        Switcher().Close(page);
    RenderWorld(false);
}

void ShopPage::OnClose()
{
    Talwen::UI::PlayCloseSound();
    UIBasePage::OnClose();
    isOpen = false;
    for (const std::string& page : PagesBackAfterShop(pageFrom))
        Switcher().Open(page);
    // Cleared once the pages are reopened, so a later opening that names no opener does not bring
    // them back.
    pageFrom.clear();
    RenderWorld(true);
    Corvane::AnalyticsUtil::ResetPageAdShowCount(Corvane::VideoSceneId::refreshShopwindow);
}

void ShopPage::OnGetCash()
{
    const ShopInfoBar* bar = shopInfoBar.Get();
    Engine::SceneObject* spark = bar != nullptr ? bar->GetCashSparkParticleTransform() : nullptr;
    if (spark != nullptr)
        FlyItems::Get().FlyParticleFromWorldPos(FlyItemType::ParticleCash, UiWorldPosition(*spark),
                                                [this] { OnCashFlyDone(); });
}

// The bar is looked up afresh, because the flight ends some time after it was started.
void ShopPage::OnCashFlyDone()
{
    if (ShopInfoBar* bar = shopInfoBar.Get())
        bar->OnCashFlyDone();
}

void ShopPage::OnDiamondFlyDone()
{
    if (ShopInfoBar* bar = shopInfoBar.Get())
        bar->OnDiamondFlyDone();
}

void ShopPage::OnPurchaseSucc(const std::string& productId)
{
    // Nothing is missed for the season pass while the shop is closed, as OnOpen checks its tab
    // again.
    if (!isOpen)
        return;
    if (IsDiamondProduct(productId))
    {
        const ShopInfoBar* bar = shopInfoBar.Get();
        if (Engine::SceneObject* spark = bar != nullptr ? bar->GetDiamondSparkParticleTransform() : nullptr)
            FlyItems::Get().FlyParticleFromWorldPos(FlyItemType::ParticleDiamond, UiWorldPosition(*spark),
                                                    [this] { OnDiamondFlyDone(); });
    }
    else if (IsGiftPackProduct(productId))
    {
        if (const AudioConfig* audio = AudioConfig::Instance())
            Corvane::AudioManager::PlaySound(audio->VantleLineUnlock);
        FlyItems::Get().PlayParticleBomb(ParticleBombType::ParticleGiftBomb);
    }
    else if (productId == "SeasonPass")
    {
        // Hiding the tab can move those below it, so the view test follows at once.
        CheckPageVisiable();
        UpdateStates();
    }
}

} // namespace Lumora
