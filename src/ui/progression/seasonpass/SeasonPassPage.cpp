/*
 * Draws the season pass screen from the saved record and the season table, and swaps it with the
 * main page and the world view. OnCreate wires the buttons, OnOpen loads the list and then fills
 * the panels, and OnFrame keeps the counters and the super reward button in step. The panels are
 * redrawn from the record, and after a claim a reward button calls RefreshAfterClaim. Opening and
 * closing must stay paired, since the one hides the main pages and the world and the other brings
 * them back.
 */
#include "ui/progression/seasonpass/SeasonPassPage.h"

#include <fmt/format.h>

#include "config/assets/GameConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/SeasonData.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "ui/progression/seasonpass/SetShown.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "progression/seasonpass/SeasonPassManager.h"
#include "ui/screens/FullScreenPages.h"
#include "ui/shop/ShopPage.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{
namespace
{

// Set by OnCreate and again by OnOpen; callers get it through Current and have to check for null.
Engine::Handle<SeasonPassPage> current;


// Switches the whole object that carries the widget, so anything else on it or under it goes too.
template <typename T>
void ShowOwner(const Engine::Handle<T>& widget, bool shown)
{
    if (T* target = widget.Get())
        target->Owner().SetActive(shown);
}

void SetText(const Engine::Handle<Engine::UI::Text>& label, const std::string& text)
{
    if (Engine::UI::Text* target = label.Get())
        target->SetText(text);
}

// The listener keeps a raw page pointer, so the page has to live as long as its buttons can fire.
// An unset button is skipped.
template <typename Page>
void OnClick(const Engine::Handle<Engine::UI::Button>& button, Page* page, void (Page::*handler)())
{
    if (Engine::UI::Button* target = button.Get())
        target->onClick.AddListener([page, handler] { (page->*handler)(); });
}

const UIConfig* Pages() { return UIConfig::Instance(); }

SeasonPassManager* Season() { return SeasonPassManager::Instance(); }

// Without a loaded config the default-constructed GameConfig supplies the rank, so the lock note
// still has a number.
std::int32_t EnableSeasonRank()
{
    const GameConfig* config = GameConfig::Instance();
    return config != nullptr ? config->EnableSeasonRank : GameConfig().EnableSeasonRank;
}

} // namespace

SeasonPassPage* SeasonPassPage::Current() { return current.Get(); }

void SeasonPassPage::OnCreate()
{
    current = this;
    OnClick(closeBtn, this, &SeasonPassPage::OnCloseClick);
    OnClick(closeBtn2, this, &SeasonPassPage::OnCloseClick);
    OnClick(buySeasonButton, this, &SeasonPassPage::OnBuySeasonClick);
    OnClick(diamondAddBtn, this, &SeasonPassPage::OnShopDiamondClick);
    OnClick(btnAddCash, this, &SeasonPassPage::OnShopCashClick);
    OnClick(superRewardNavBtn, this, &SeasonPassPage::OnSuperRewardNavClick);
    // The rollers sit on the same objects as the two texts and are looked up once, because
    // RefreshCashCount needs them every frame.
    if (Engine::UI::Text* label = cashText.Get())
        cashRoller = label->Owner().GetComponent<Talwen::UI::TalwenNumberRoller>();
    if (Engine::UI::Text* label = diamondText.Get())
        diamondRoller = label->Owner().GetComponent<Talwen::UI::TalwenNumberRoller>();
    HideOfflineDurationTip();
    // The world is switched off when opening completes, not in OnOpen, so it is still drawn while
    // the page opens.
    OnOpenComplete.AddListener([] { RenderWorld(false); });
}

void SeasonPassPage::OnOpen()
{
    UIBasePage::OnOpen();
    current = this;
    // The list is loaded before RefreshNavButton below, which needs the last visible row and gives
    // up without a scroller.
    if (SeasonPassScrollerController* list = seasonPassScrollerController.Get())
        list->LoadData();
    RefreshCashCount();
    RefreshPassInfoPanel();
    RefreshExpLevelPanel();
    RefreshNavButton();
    if (const UIConfig* pages = Pages())
    {
        Corvane::UIManager::Close(pages->MainPage);
        Corvane::UIManager::Close(pages->MainInfoBarPage);
    }
    const bool locked = Corvane::RecordManager::Data().SeasonPassState == Corvane::SeasonPassState::Locked;
    SetShown(unlockedRequireInfo, locked);
    if (locked)
        SetText(requireInfoText, Corvane::Loc::GetModelText("SeasonPass_Unlock", EnableSeasonRank()));
}

void SeasonPassPage::OnFrame()
{
    RefreshCashCount();
    // The super reward button depends on which rows are in view, so it is worked out again while
    // the list moves: in a jump, under a finger, or still gliding.
    if (SeasonPassScrollerController* list = seasonPassScrollerController.Get())
        if (Engine::UI::RecyclingListView* scroller = list->Scroller())
            if (scroller->IsTweening() ||
                (scroller->Scroll() != nullptr &&
                 (scroller->Scroll()->IsDragging() || scroller->Scroll()->velocity != glm::vec2(0.0f))))
                RefreshNavButton();
}

void SeasonPassPage::OnCloseClick()
{
    Talwen::UI::PlayClickSound();
    if (const UIConfig* pages = Pages())
    {
        Corvane::UIManager::Open(pages->MainPage);
        Corvane::UIManager::Open(pages->MainInfoBarPage);
        Corvane::UIManager::Close(pages->SeasonPassPage);
    }
    // Outside the config check, so the world comes back even when the pages could not be switched.
    RenderWorld(true);
}

void SeasonPassPage::RefreshCashCount()
{
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    if (auto* roller = cashRoller.Get())
        roller->SetTarget(record.Cash());
    if (auto* roller = diamondRoller.Get())
        roller->SetTarget(record.Diamond());
}

void SeasonPassPage::RefreshPassInfoPanel()
{
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    SetText(seasonTitleText, Corvane::Loc::GetModelText("SeasonPass_Season", record.CurrentSeasonID));
    if (SeasonPassManager* season = Season())
        SetText(endTimeDescText, season->GetTimeRemainingString());
    const bool bought = record.IsPaidPassEnable;
    // Before the purchase the expDouble icon and text are dimmed, afterwards they show in full
    // white.
    const Engine::Color shade = bought ? Engine::Color::White() : expDoubleDimColor;
    if (Engine::UI::Button* button = buySeasonButton.Get())
    {
        button->SetEnabled(!bought);
        Corvane::UIManager::ChangeYellowButtonTextColorInteractable(*button, !bought);
    }
    if (Engine::UI::Image* image = buySeasonPassImage.Get())
        image->SetSprite(bought ? buyButtonDisableSprite : buyButtonEnableSprite);
    if (Engine::UI::Image* icon = expDoubleIcon.Get())
        icon->color = shade;
    if (Engine::UI::Text* text = expDoubleDesc.Get())
        text->color = shade;
    SetText(buySeasonPassDescText, Corvane::Loc::GetText(bought ? "SeasonPass_Bought" : "SeasonPass_Buy"));
    SetShown(buySeasonButtonTip, !bought);
    // The visible rows are refreshed here too, and RefreshAfterClaim relies on this call for them.
    if (SeasonPassScrollerController* list = seasonPassScrollerController.Get())
        list->RefreshActiveCellViews();
}

void SeasonPassPage::RefreshExpLevelPanel()
{
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    // No table row for the current level means there is no further level to fill, so the bar gives
    // way to the max text.
    const Cfg::Lumora::SeasonData* row = SeasonPassManager::Row(record.CurrentSeasonLevel);
    SetShown(progressBar, row != nullptr);
    ShowOwner(progressMaxText, row == nullptr);
    if (row == nullptr)
        return;
    SetText(progressText, fmt::format("{}/{}", record.CurrentSeasonLevelEXP, row->Exp));
    // 30 of 120 points fill a quarter of the bar. A row that asks for 0 points shows a full bar,
    // which also avoids dividing by zero.
    if (Engine::UI::Image* fill = progressBarForeground.Get())
        fill->SetFillAmount(row->Exp > 0 ? static_cast<float>(record.CurrentSeasonLevelEXP) / static_cast<float>(row->Exp)
                                         : 1.0f);
    SetText(nextLevelText, std::to_string(record.CurrentSeasonLevel + 1));
}

void SeasonPassPage::RefreshNavButton()
{
    SeasonPassManager* season = Season();
    SeasonPassScrollerController* list = seasonPassScrollerController.Get();
    if (season == nullptr || list == nullptr || list->Scroller() == nullptr)
        return;
    const int index = season->GetNextSuperRewardIndex(list->LastVisibleDataIndex());
    // An unchanged target ends here, so the icon and text are not looked up again on each frame of
    // a scroll.
    if (index == nextSuperRewardIndex)
        return;
    nextSuperRewardIndex = index;
    Engine::SceneObject* holder =
        superRewardNavBtn.Get() != nullptr ? superRewardNavBtn->Owner().Parent() : nullptr;
    if (index < 0)
    {
        if (holder != nullptr)
            holder->SetActive(false);
        return;
    }
    if (holder != nullptr)
        holder->SetActive(true);
    const Cfg::Lumora::SeasonData* row = SeasonPassManager::Row(index);
    if (Engine::UI::Image* icon = superRewardIcon.Get())
        icon->SetSprite(season->GetSpriteByRewardType(row->PaidRewardType));
    const std::string& term = season->GetDescIDTByRewardType(row->PaidRewardType);
    // A text with {1} takes both the level and the reward count; one without it gets the level
    // alone. Level 10 with 500 of a reward passes 10 and 500 in the first case and just 10 in the
    // second.
    SetText(superRewardDesc, Corvane::Loc::GetText(term).find("{1}") != std::string::npos
                                 ? Corvane::Loc::GetModelText(term, row->Level, row->PaidRewardCount)
                                 : Corvane::Loc::GetModelText(term, row->Level));
}

void SeasonPassPage::OnSuperRewardNavClick()
{
    if (nextSuperRewardIndex < 0)
        return;
    Talwen::UI::PlayClickSound();
    Corvane::AnalyticsUtil::OnSeasonPassGuideClick();
    // OnFrame follows the list during the jump, and the callback passed along refreshes the button
    // once more, so it does not keep pointing at the reward it led to.
    if (SeasonPassScrollerController* list = seasonPassScrollerController.Get())
        if (Engine::UI::RecyclingListView* scroller = list->Scroller())
            scroller->JumpToDataIndex(nextSuperRewardIndex, 0.5f, 0.5f, false, Engine::UI::ListTweenType::Linear, 0.1f,
                                      [this] { RefreshNavButton(); });
}

void SeasonPassPage::OpenShopAt(int tab, std::string_view entry)
{
    const UIConfig* pages = Pages();
    // Without the UI config the page's own template path opens the shop. The visit is reported
    // below even if no page comes back.
    if (auto* shop = Corvane::UIManager::Open<ShopPage>(pages != nullptr ? pages->ShopPage : ShopPage::Template, true))
    {
        shop->pageFrom = "season";
        shop->SetChildPos(tab);
    }
    Corvane::AnalyticsUtil::OnShopEnter(entry);
}

void SeasonPassPage::OnBuySeasonClick()
{
    Talwen::UI::PlayClickSound();
    // The record is checked again here, because the button's disabled state dates from the last
    // refresh.
    if (Corvane::RecordManager::Data().IsPaidPassEnable)
        return;
    OpenShopAt(static_cast<int>(ShopPageId::SeasonPass), "seasonpass");
    Corvane::AnalyticsUtil::OnSeasonPassBtn("purchase_click");
}

void SeasonPassPage::OnShopDiamondClick() { OpenShopAt(static_cast<int>(ShopPageId::Diamond), "plus_diamond"); }

void SeasonPassPage::OnShopCashClick() { OpenShopAt(static_cast<int>(ShopPageId::Cash), "plus_cash"); }

void SeasonPassPage::RefreshAfterClaim()
{
    RefreshPassInfoPanel();
    RefreshExpLevelPanel();
    RefreshNavButton();
}

// The text's parent is shown, not the text alone. HideOfflineDurationTip switches the same parent,
// and the two have to agree on it.
void SeasonPassPage::ShowOfflineDurationTip(const std::string& text)
{
    SetText(offlineDurationTip, text);
    if (Engine::UI::Text* tip = offlineDurationTip.Get())
        if (Engine::SceneObject* holder = tip->Owner().Parent())
            holder->SetActive(true);
}

void SeasonPassPage::HideOfflineDurationTip()
{
    if (Engine::UI::Text* tip = offlineDurationTip.Get())
        if (Engine::SceneObject* holder = tip->Owner().Parent())
            holder->SetActive(false);
}

// Needs no page, just the effect's object; a missing object or emitter is passed over quietly.
void SeasonPassPage::PlayParticle(const Engine::Handle<Engine::SceneObject>& effect)
{
    if (Engine::SceneObject* object = effect.Get())
        if (auto* emitter = object->GetComponent<Engine::ParticleEmitter>())
            emitter->Play();
}

} // namespace Lumora
