/*
 * Shows one reward of a season level, free or paid, and handles the tap on it. RefreshState stores
 * which reward it is, and RefreshRewardState fetches its current state from SeasonPassRewards and
 * redraws. A tap claims the reward, opens the shop for the paid pass, or toggles the description
 * bubble. A claim goes through SeasonPassRewards::Claim first, and ShowGrant then presents what
 * was granted.
 */
#include "ui/progression/seasonpass/SeasonPassRewardButton.h"

#include "config/assets/AudioConfig.h"
#include "config/assets/UIConfig.h"
#include "config/ConfigError.h"
#include "config/lumora/TableManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UISystem.h"
#include "ui/progression/seasonpass/SetShown.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "progression/seasonpass/SeasonPassManager.h"
#include "ui/progression/seasonpass/SeasonPassPage.h"
#include "ui/screens/TipsPopManager.h"
#include "ui/shop/ShopOpenBoxPage.h"
#include "ui/shop/ShopPage.h"
#include "ui/widgets/UiSounds.h"
#include "world/fly/FlyItems.h"

namespace Lumora
{
namespace
{

using Cfg::Lumora::SeasonRewardType;


// KeyCommon falls into the default and flies as KeyNormal; ShowGrant calls this for the three key
// types and no other.
FlyItemType KeyIcon(SeasonRewardType type)
{
    switch (type)
    {
    case SeasonRewardType::KeySuperRare: return FlyItemType::KeySuperRare;
    case SeasonRewardType::KeyRare: return FlyItemType::KeyRare;
    default: return FlyItemType::KeyNormal;
    }
}

void PlayGetMoney()
{
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->GetMoney);
}

// An id missing from the table gives an empty name, so the toast still appears, with nothing in
// the name's place.
std::string MovieName(std::int32_t movieId)
{
    const auto& movies = Cfg::Lumora::TableManager::TbMovies().DataMap();
    const auto found = movies.find(movieId);
    return found != movies.end() ? Corvane::Loc::GetText(found->second->IdtName) : std::string();
}

// The movie's poster and its quality's letter, or none when the tables lack them.
void ShowMovie(Engine::UI::Image* icon, Engine::UI::Image* rank, std::int32_t movieId)
{
    const auto& movies = Cfg::Lumora::TableManager::TbMovies().DataMap();
    const auto found = movies.find(movieId);
    if (found == movies.end())
        return;
    // A poster the atlases do not hold yet shows the season's movie icon instead of a blank.
    if (icon != nullptr && Engine::UI::UISystem::Sprites().Find(found->second->PreviewIconName) != nullptr)
        icon->SetSprite(found->second->PreviewIconName);
    else if (const SeasonPassManager* season = SeasonPassManager::Existing(); icon != nullptr && season != nullptr)
        icon->SetSprite(season->GetSpriteByRewardType(SeasonRewardType::Movie));
    // The quality letter goes with a real poster; beside the fallback icon it stays hidden.
    if (rank == nullptr || Engine::UI::UISystem::Sprites().Find(found->second->PreviewIconName) == nullptr)
        return;
    try
    {
        // The order matters: if GetById throws, the line that shows the letter is not reached, and
        // the letter stays hidden as RefreshRewardState left it.
        rank->SetSprite(Cfg::Lumora::TableManager::TbMovieQualities().GetById(found->second->QualityId).LetterIcon);
        rank->Owner().SetActive(true);
    }
    catch (const Cfg::ConfigError&)
    {
        // A movie without its quality row keeps only its poster.
    }
}

} // namespace

// One handle shared by the buttons is enough, since each tap refreshes the previous button and so
// hides its bubble.
Engine::Handle<SeasonPassRewardButton> SeasonPassRewardButton::lastClickedButton;

void SeasonPassRewardButton::OnCreate()
{
    if (Engine::UI::Button* button = rewardButton.Get())
        button->onClick.AddListener([this] { OnRewardClick(); });
    ShowBubble(false);
}

bool SeasonPassRewardButton::IsBubbleShown() const
{
    const Engine::SceneObject* object = bubble.Get();
    return object != nullptr && object->ActiveSelf();
}

void SeasonPassRewardButton::ShowBubble(bool shown) { SetShown(bubble, shown); }

// Just the index and the side are set here; the rest of the reward is stale until
// RefreshRewardState replaces it.
void SeasonPassRewardButton::RefreshState(int index, bool isPaid)
{
    reward.index = index;
    reward.isPaid = isPaid;
    RefreshRewardState();
}

void SeasonPassRewardButton::RefreshRewardState()
{
    // The whole struct is replaced by what Get returns, and its index and isPaid are the keys for
    // the next refresh, so they have to survive the round trip.
    reward = SeasonPassRewards::Get(reward.index, reward.isPaid);
    ShowBubble(false);
    if (Engine::UI::Text* count = rewardCountText.Get())
        count->SetText(reward.rewardType == SeasonRewardType::Marketing ? std::string()
                                                                         : Corvane::UIManager::GetGroupedStr(reward.rewardCount));
    // Without a description the bubble keeps its old text, which stays unseen because
    // OnRewardClick returns before showing it.
    if (!reward.rewardDesc.empty())
        if (Engine::UI::Text* text = bubbleTipText.Get())
            text->SetText(Corvane::Loc::GetText(reward.rewardDesc));
    if (Engine::UI::Image* background = bgIcon.Get())
        background->SetSprite(reward.isPaid ? bgPaidSprite : bgFreeSprite);
    // Hidden first because the button may have shown a movie before; ShowMovie turns it on again
    // when it has both a poster and a letter.
    if (Engine::UI::Image* rank = movieRankIcon.Get())
        rank->Owner().SetActive(false);
    if (reward.rewardType == SeasonRewardType::Movie)
        ShowMovie(rewardIcon.Get(), movieRankIcon.Get(), reward.rewardId);
    else if (Engine::UI::Image* icon = rewardIcon.Get())
        if (const SeasonPassManager* season = SeasonPassManager::Existing())
            icon->SetSprite(season->GetSpriteByRewardType(reward.rewardType));
    SetShown(lockedTip, reward.rewardState == SeasonPassRewardState::Locked);
    SetShown(claimedTip, reward.rewardState == SeasonPassRewardState::Claimed);
    SetShown(canClaimTip, reward.rewardState == SeasonPassRewardState::CanClaim);
    SetShown(bgMask, !reward.levelReached);
    if (Engine::UI::Button* button = rewardButton.Get())
        button->interactable = reward.IsEnabled();
    // The sparkle belongs to the paid side; the free reward of the same super level goes without.
    const bool sparkle = reward.isPaid && reward.superLevel;
    SetShown(superRewardParticle1, sparkle);
    SetShown(superRewardParticle2, sparkle);
}

void SeasonPassRewardButton::OnRewardClick()
{
    // Refreshing the previous button hides its bubble; when that is this button, the toggle below
    // must start from the bubble as it was, or a second tap could never close it.
    const bool bubbleWasShown = IsBubbleShown();
    if (SeasonPassRewardButton* previous = lastClickedButton.Get())
        previous->RefreshRewardState();
    lastClickedButton = this;
    Talwen::UI::PlayClickSound();
    if (reward.rewardState == SeasonPassRewardState::CanClaim)
    {
        ClaimReward();
        // The page redraws its visible rows after a claim, but there may be no page, so the button
        // refreshes itself as well.
        RefreshRewardState();
        return;
    }
    if (reward.NeedsPaidPass())
    {
        const UIConfig* pages = UIConfig::Instance();
        if (auto* shop = Corvane::UIManager::Open<ShopPage>(pages != nullptr ? pages->ShopPage : ShopPage::Template, true))
        {
            shop->pageFrom = "season";
            shop->SetChildPos(static_cast<int>(ShopPageId::SeasonPass));
        }
        Corvane::AnalyticsUtil::OnShopEnter("seasonpass");
        return;
    }
    if (reward.rewardDesc.empty())
        return;
    // RefreshRewardState has put the plain description here; for Marketing the tap replaces it
    // with the text that names the percentage.
    if (Engine::UI::Text* text = bubbleTipText.Get())
        text->SetText(BubbleText());
    // On a first tap the bubble was hidden, so it is shown. On a second tap it was shown, the
    // refresh above hid it, and it stays hidden.
    ShowBubble(!bubbleWasShown);
}

std::string SeasonPassRewardButton::BubbleText() const
{
    if (reward.rewardType != SeasonRewardType::Marketing)
        return Corvane::Loc::GetText(reward.rewardDesc);
    // The same buff the claim's tip will name.
    const std::int32_t percent = SeasonPassRewards::CollectionBuffPercent(reward.rewardId).value_or(0);
    // A collection without a known buff reads as 0 percent here.
    return Corvane::Loc::GetModelText("Collect_Marketing_Buff", percent);
}

// The page is refreshed after a refused claim too, so its panels and rows match the record either
// way.
void SeasonPassRewardButton::ClaimReward()
{
    const SeasonPassGrant grant = SeasonPassRewards::Claim(reward);
    if (grant.granted)
        ShowGrant(grant);
    if (SeasonPassPage* page = SeasonPassPage::Current())
        page->RefreshAfterClaim();
}

void SeasonPassRewardButton::ShowGrant(const SeasonPassGrant& grant)
{
    SeasonPassPage* page = SeasonPassPage::Current();
    // Flights start at the icon, or at the button itself when there is no icon.
    const glm::vec3 from = rewardIcon.Get() != nullptr ? rewardIcon->Owner().Position() : Owner().Position();
    auto& flights = FlyItems::Get();
    switch (grant.rewardType)
    {
    case SeasonRewardType::Cash:
        // A single icon flies whatever the amount. The lambda runs later, maybe after the page has
        // closed, so it asks for Current again instead of keeping the page pointer.
        flights.FlyFromWorldPos(FlyItemType::Cash, from, 1, [] {
            PlayGetMoney();
            if (SeasonPassPage* open = SeasonPassPage::Current())
                SeasonPassPage::PlayParticle(open->cashDestParticle);
        });
        return;
    case SeasonRewardType::KeySuperRare:
    case SeasonRewardType::KeyRare:
    case SeasonRewardType::KeyCommon:
        if (grant.keyIcons > 0)
            flights.FlyFromWorldPos(KeyIcon(grant.rewardType), from, grant.keyIcons, {});
        return;
    case SeasonRewardType::Marketing:
        if (page != nullptr)
            page->ShowOfflineDurationTip(Corvane::Loc::GetModelText("Collect_Marketing_Buff", grant.buffPercent));
        // This delayed call by name is what hides the tip again, after TipSeconds. The string must
        // match the operation registered in RegisterSeasonPassPages.
        CallLater("AfterShowOfflineDurationTip", TipSeconds);
        return;
    case SeasonRewardType::Diamond:
        flights.FlyFromWorldPos(FlyItemType::Diamond, from, 1, [] {
            if (SeasonPassPage* open = SeasonPassPage::Current())
                SeasonPassPage::PlayParticle(open->diamondDestParticle);
        });
        return;
    case SeasonRewardType::Movie:
        // Without the show (its page failed to open) a toast still names the movie.
        if (ShopOpenBoxPage::ShowGrantedMovie(grant.id, BoxMode::Movie, 0) == nullptr)
            TipsPopManager::PopText(Corvane::Loc::GetModelText("SeasonPass_Tips_Movie", MovieName(grant.id)));
        return;
    default:
        return;
    }
}

// Runs well after the claim, so the page is looked up afresh and may be gone by then.
void SeasonPassRewardButton::AfterShowOfflineDurationTip()
{
    if (!Owner().ActiveInHierarchy())
        return;
    if (SeasonPassPage* page = SeasonPassPage::Current())
        page->HideOfflineDurationTip();
}

} // namespace Lumora
