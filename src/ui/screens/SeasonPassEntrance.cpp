/*
 * Draws the season pass button from the saved record and opens the season pass page on a click.
 * RefreshState rebuilds the look from SeasonPassState when the component is enabled and when a
 * flying star lands. OnFrame handles only the countdown, about once a second. The two share
 * countDownGo: RefreshState hides it while locked, and OnFrame shows it once the state is another.
 * The record is read here and never written.
 */
#include "ui/screens/SeasonPassEntrance.h"

#include <fmt/format.h>

#include "config/assets/AudioConfig.h"
#include "config/assets/GameConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/schedule/Time.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "progression/seasonpass/SeasonPassManager.h"
#include "ui/screens/MainPage.h"
#include "ui/widgets/WidgetSwitches.h"
#include "world/fly/FlyItemParticle.h"

namespace Lumora
{

void SeasonPassEntrance::OnCreate()
{
    if (Engine::UI::Button* button = seasonPassBtn.Get())
        button->onClick.AddListener([this] { OnClick(); });
    starLanded_ = Corvane::Messenger::AddListener("OnStarFlyDone", [this] {
        // An inactive entrance can skip the event without losing anything: OnEnabled runs
        // RefreshState the next time it is shown.
        if (!Owner().ActiveInHierarchy())
            return;
        if (Engine::SceneObject* particle = starParticle.Get())
            PlayEffects(*particle, true);
        RefreshState();
    });
}

void SeasonPassEntrance::RefreshState()
{
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    const Corvane::SeasonPassState state = record.SeasonPassState;
    using State = Corvane::SeasonPassState;
    // Puts back the parts that a former state may have changed, so the cases below set only what
    // differs. Without this reset the highlight of CanClaim would stay on after the claim.
    ShowObject(lockedInfoGo, false);
    if (Engine::UI::Image* background = bg.Get())
        background->SetSprite(normalBg);
    ShowObject(expProgressBarGo, state != State::Locked);
    auto fill = [this](float amount)
    {
        if (Engine::UI::Image* ring = progressBarForeground.Get())
            ring->SetFillAmount(amount);
    };
    auto highlight = [this]
    {
        if (Engine::UI::Image* background = bg.Get())
            background->SetSprite(highlightBg);
    };
    switch (state)
    {
    case State::Locked:
    {
        ShowObject(countDownGo, false);
        ShowObject(lockedInfoGo, true);
        const GameConfig* game = GameConfig::Instance();
        SetTextOf(lockedInfoText, Corvane::Loc::GetModelText("SeasonPass_Unlock", game != nullptr ? game->EnableSeasonRank : 0));
        break;
    }
    case State::Enable:
    {
        ShowObject(expProgressBarGo, true);
        const auto& rows = Cfg::Lumora::TableManager::TbSeason().DataList();
        const std::int32_t level = record.CurrentSeasonLevel;
        // A saved level past the table shows an empty ring rather than reading past its end.
        if (level >= 0 && static_cast<std::size_t>(level) < rows.size() && rows[static_cast<std::size_t>(level)]->Exp > 0)
        {
            // Rows are indexed by level from 0. With 50 experience on a row that needs 200, the
            // ring fills to 0.25 and the text reads 50/200. The test for Exp above 0 keeps this
            // from dividing by zero.
            const std::int32_t need = rows[static_cast<std::size_t>(level)]->Exp;
            fill(static_cast<float>(record.CurrentSeasonLevelEXP) / static_cast<float>(need));
            SetTextOf(textTipText, fmt::format("{}/{}", record.CurrentSeasonLevelEXP, need));
        }
        else
            fill(0.0f);
        break;
    }
    case State::CanClaim:
        ShowObject(expProgressBarGo, true);
        SetTextOf(textTipText, Corvane::Loc::GetText("SeasonPass_Icon_Receive"));
        fill(1.0f);
        highlight();
        break;
    case State::MaxLevel:
        SetTextOf(textTipText, Corvane::Loc::GetText("SeasonPass_Max"));
        highlight();
        break;
    case State::Done: SetTextOf(textTipText, Corvane::Loc::GetText("SeasonPass_Icon_Max")); break;
    case State::Hidden:
    case State::TimeOut: break;
    }
}

void SeasonPassEntrance::OnFrame()
{
    // Returning before the time is added freezes the timer while locked and leaves the countdown
    // hidden, as RefreshState set it.
    if (Corvane::RecordManager::Data().SeasonPassState == Corvane::SeasonPassState::Locked)
        return;
    refreshTimeInterval += Engine::Time::DeltaTime();
    // The limit itself still waits: frames of 0.25 s reach 1.0 on the fourth, and the fifth
    // refreshes at 1.25. The reset then drops the surplus.
    if (refreshTimeInterval <= CountDownSeconds)
        return;
    refreshTimeInterval = 0.0f;
    ShowObject(countDownGo, true);
    const SeasonPassManager* season = SeasonPassManager::Existing();
    SetTextOf(countDownText, "<sprite=2 tint=1> " + (season != nullptr ? season->GetTimeRemainingString() : std::string()));
}

void SeasonPassEntrance::OnClick()
{
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->ClickUI, 1.0f, 1.0f);
    if (const UIConfig* pages = UIConfig::Instance())
    {
        // A page that is not in the resources is only logged, and the click is still reported to
        // analytics.
        if (Engine::Resources::Exists(pages->SeasonPassPage))
            Corvane::UIManager::Open(pages->SeasonPassPage);
        else
            Engine::Log::Info("SeasonPassEntrance: the season pass has no page yet");
    }
    Corvane::AnalyticsUtil::OnSeasonPassBtn("click_button");
}

} // namespace Lumora
