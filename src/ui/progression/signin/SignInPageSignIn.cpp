/*
 * Draws the sign-in tab from the player record and pays out the daily reward. UpdateStates works
 * out the next day to sign in, fills the cards against it through FillCard, and shows either the
 * claim button or the claimed mark. A press on the button runs OnGetClicked, which claims, saves
 * and then calls UpdateStates again, so the display is rebuilt from the record after a claim.
 */
#include "ui/progression/signin/SignInPageSignIn.h"

#include <exception>

#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "progression/signin/SignInRules.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
// Null when either the child or its component is missing, so callers can skip that part of a card.
template <typename T>
T* ChildComponent(Engine::SceneObject& parent, std::string_view path)
{
    Engine::SceneObject* child = parent.FindChild(path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

void ShowChild(Engine::SceneObject& parent, std::string_view path, bool shown)
{
    if (Engine::SceneObject* child = parent.FindChild(path))
        child->SetActive(shown);
}
} // namespace

void SignInPageSignIn::Register()
{
    Corvane::RegisterPage<SignInPageSignIn>("SignInPageSignIn")
        .Field("dotSignIn", &SignInPageSignIn::dotSignIn)
        .Field("btnGet", &SignInPageSignIn::btnGet)
        .Field("btnGetted", &SignInPageSignIn::btnGetted)
        .Field("items", &SignInPageSignIn::items)
        .Field("spriteRewardDiamond", &SignInPageSignIn::spriteRewardDiamond)
        .Field("spriteRewardCash", &SignInPageSignIn::spriteRewardCash)
        .Field("spriteRewardKeyNormal", &SignInPageSignIn::spriteRewardKeyNormal)
        .Field("spriteRewardKeyRare", &SignInPageSignIn::spriteRewardKeyRare)
        .Field("spriteRewardKeySuperRare", &SignInPageSignIn::spriteRewardKeySuperRare);
}

void SignInPageSignIn::OnCreate()
{
    OnPress(btnGet, [this] { OnGetClicked(); });
}

void SignInPageSignIn::UpdateDot()
{
    if (Engine::SceneObject* dot = dotSignIn.Get())
        dot->SetActive(!Corvane::RecordManager::Data().isSignInToday);
}

void SignInPageSignIn::UpdateStates()
{
    UpdateDot();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // Must be set before the loop, because FillCard compares each card's day with it.
    nextSignInDay = SignInRules::NextSignInDay(record.signInDaysTotal);
    const float profit = CurrentProfitPerDay();
    // The position in items decides the day: index 0 is day 1.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (Engine::SceneObject* card = items[i].Get())
            FillCard(*card, static_cast<std::int32_t>(i) + 1, profit);
    if (Engine::UI::Button* get = btnGet.Get())
        get->Owner().SetActive(!record.isSignInToday);
    if (Engine::SceneObject* got = btnGetted.Get())
        got->SetActive(record.isSignInToday);
}

// With nextSignInDay at 3, cards 1 and 2 are masked, card 3 is framed and later cards get neither.
void SignInPageSignIn::FillCard(Engine::SceneObject& card, std::int32_t day, float profitPerDay)
{
    // A card past FirstDays keeps the title it already has.
    if (day <= SignInRules::FirstDays)
        Corvane::UIManager::SetModelText(ChildComponent<Engine::UI::Text>(card, "textTitle"), day);
    ShowChild(card, "frame", day == nextSignInDay);
    ShowChild(card, "mask", day < nextSignInDay);
    const Cfg::Lumora::SignInData* row = nullptr;
    // A failed lookup leaves this card's value and icon as they were. Catching it here lets
    // UpdateStates go on with the remaining cards and the buttons.
    try
    {
        row = &Cfg::Lumora::TableManager::TbSignIn().GetById(day);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("SignInPageSignIn: {}", error.what());
        return;
    }
    const DailyReward reward = ValueOfDailyReward(row->RewardType, row->Value, profitPerDay);
    if (auto* value = ChildComponent<Engine::UI::Text>(card, "panebottom/textValue"))
        value->SetText(DailyRewardValueText(reward));
    if (auto* icon = ChildComponent<Engine::UI::Image>(card, "bgIcon/icon"))
        icon->SetSprite(Sprites().For(row->RewardType, row->Value));
}

void SignInPageSignIn::OnGetClicked()
{
    Talwen::UI::PlayClickSound();
    // An empty result means nothing was paid, so no reward is shown. Saving and redrawing follow
    // in both cases, and the save comes after the claim so that it includes it.
    if (const std::optional<DailyReward> reward =
            SignInRules::Claim(Corvane::RecordManager::Data(), CurrentProfitPerDay()))
        ShowDailyReward(*reward, Sprites());
    if (Corvane::RecordManager* records = Corvane::RecordManager::Instance())
        records->Save();
    UpdateStates();
}

} // namespace Lumora
