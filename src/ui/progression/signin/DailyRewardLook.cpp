/*
 * Turns a daily reward's code and value into what the player sees: a sprite, a text, or the effect
 * played when it is granted. Movies are looked up in the movie table by id, while the other codes
 * map to fixed sprites and a plain amount. Nothing here changes the record, so granting the reward
 * is the caller's job.
 */
#include "ui/progression/signin/DailyRewardLook.h"

#include <fmt/format.h>

#include "config/lumora/MovieRows.h"
#include "config/lumora/TableManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/Messenger.h"
#include "framework/core/localization/Loc.h"
#include "ui/screens/TipsPopManager.h"
#include "ui/shop/ShopOpenBoxPage.h"
#include "world/fly/FlyItemManager.h"

namespace Lumora
{

namespace
{
// Returns null for an id the table lacks, so both callers carry a fallback.
const Cfg::Lumora::MovieData* FindMovie(std::int32_t movieId)
{
    const auto& movies = Cfg::Lumora::TableManager::TbMovies().DataMap();
    const auto found = movies.find(movieId);
    return found != movies.end() ? found->second : nullptr;
}

// The OnFlyDone message carries the landed name. With no flight manager it is broadcast at once,
// so listeners still hear of the reward when nothing flies.
void FlyToStatusBar(FlyItemType type, std::string landed)
{
    auto done = [landed = std::move(landed)] { Corvane::Messenger::Broadcast<std::string>("OnFlyDone", landed); };
    if (FlyItemManager* flights = FlyItemManager::Existing())
        flights->FlyFullScreenParticleToMainInfoBar(type, done);
    else
        done();
}
} // namespace

// The value matters for a movie alone, where it is the movie id; an id missing from the table
// falls back to the cash sprite.
std::string DailyRewardSprites::For(std::int32_t code, std::int32_t value) const
{
    switch (static_cast<DailyRewardCode>(code))
    {
    case DailyRewardCode::Diamond: return diamond;
    case DailyRewardCode::KeyNormal: return keyNormal;
    case DailyRewardCode::KeyRare: return keyRare;
    case DailyRewardCode::KeySuperRare: return keySuperRare;
    case DailyRewardCode::Movie:
        if (const Cfg::Lumora::MovieData* movie = FindMovie(value))
            return movie->PreviewIconName;
        return cash;
    default: return cash;
    }
}

std::string DailyRewardValueText(const DailyReward& reward)
{
    // The movie case comes first because its value is an id rather than an amount; an unknown id
    // gives an empty text.
    if (reward.Is(DailyRewardCode::Movie))
    {
        const Cfg::Lumora::MovieData* movie = FindMovie(reward.movieId);
        return movie != nullptr ? Corvane::Loc::GetText(movie->IdtName) : std::string();
    }
    if (reward.Is(DailyRewardCode::Cash))
        return "+" + Corvane::UIManager::GetGoldStr(reward.amount);
    // Diamonds, keys and other codes show the bare count, so an amount of 5 reads "+5".
    return fmt::format("+{}", reward.amount);
}

// A code that matches no branch shows nothing, unlike DailyRewardSprites::For, which falls back to
// cash.
void ShowDailyReward(const DailyReward& reward, const DailyRewardSprites& sprites)
{
    if (reward.Is(DailyRewardCode::Diamond))
        FlyToStatusBar(FlyItemType::ParticleDiamond, "Diamond");
    else if (reward.Is(DailyRewardCode::Cash))
        FlyToStatusBar(FlyItemType::ParticleCash, "Cash");
    else if (reward.IsKey())
        TipsPopManager::PopIconText(sprites.For(reward.code), fmt::format("+{}", reward.amount));
    else if (reward.Is(DailyRewardCode::Movie))
        ShopOpenBoxPage::ShowGrantedMovie(reward.movieId, BoxMode::Movie, 1);
}

} // namespace Lumora
