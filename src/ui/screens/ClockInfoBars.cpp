/*
 * Builds the hourly income lines and runs the bar that shows them. Each Init composes its text and
 * passes it to StartSlide, which sizes the bar, plays the slide and schedules AnimReturn. That
 * plays the slide backwards and schedules AnimEnd, which deactivates the bar. The later steps are
 * found by name, so the strings must match the method names.
 */
#include "ui/screens/ClockInfoBars.h"

#include <cmath>

#include "config/assets/LocTerms.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/TableManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/localization/Loc.h"
#include "simulation/DistrictsManager.h"
#include "simulation/rooms/ScreeningRoomInfo.h"

namespace Lumora
{
namespace
{
// The fraction is dropped, so 12.9 gives 12. NaN and infinity give 0, since converting them to an
// integer is undefined.
std::int64_t WholeCash(float amount) { return std::isfinite(amount) ? static_cast<std::int64_t>(amount) : 0; }
} // namespace

void ClockInfoBar::OnCreate() { rectTransform = &Engine::UI::RectOf(Owner()); }

void ClockInfoBar::StartSlide(Engine::UI::Text* text, std::string line)
{
    if (text != nullptr)
    {
        text->SetText(std::move(line));
        if (Engine::UI::UiRect* rect = rectTransform.Get())
            rect->SetSizeWithCurrentAnchors(true, text->PreferredWidth() + WidthBeyondText);
    }
    // A bar under an inactive parent can still have its own flag set. Clearing it keeps the bar
    // from reappearing when the parent is shown again.
    if (!Owner().ActiveInHierarchy())
    {
        Owner().SetActive(false);
        return;
    }
    if (Engine::UI::Animator* slide = anim.Get())
    {
        slide->SetFloat(Speed, 1.0f);
        slide->Play(SlideState, 0.0f);
    }
    CallLater("AnimReturn", ReturnAfterSeconds);
}

void ClockInfoBar::AnimReturn()
{
    if (!Owner().ActiveInHierarchy())
    {
        Owner().SetActive(false);
        return;
    }
    if (Engine::UI::Animator* slide = anim.Get())
    {
        // A speed of -1 runs the same state in reverse, so it starts near its end, at 0.99.
        slide->SetFloat(Speed, -1.0f);
        slide->Play(SlideState, 0.99f);
    }
    CallLater("AnimEnd", EndAfterSeconds);
}

void ClockInfoBar::AnimEnd() { Owner().SetActive(false); }

void ClockInfoBar_Tip::Init()
{
    const DistrictsManager* districts = DistrictsManager::Existing();
    const std::int64_t tips = districts != nullptr ? WholeCash(districts->GetTotalTipsPerHour()) : 0;
    StartSlide(moneyText.Get(), "  " + LocTerms::Common_Att_Fee() + " " + Corvane::UIManager::GetCNLangugeNum("+") +
                                    "  " + UIConfig::GetTMPIconByName("Cash", false) +
                                    Corvane::UIManager::GetGroupedStr(tips));
}

void ClockInfoBar_CinemaProfit::Init(const ScreeningRoomInfo& room)
{
    std::string movie;
    const auto& movies = Cfg::Lumora::TableManager::TbMovies().DataMap();
    // An id missing from the table leaves the name empty, and the bar still shows the income.
    if (auto row = movies.find(room.LastMovieId); row != movies.end())
        movie = Corvane::Loc::GetText(row->second->IdtName);
    StartSlide(descText.Get(),
               "  " + UIConfig::GetTMPIconByName("ScreeningRoom" + std::to_string(room.ScreeningRoomIndex), false) +
                   " " + movie + Corvane::UIManager::GetCNLangugeNum("+") + "  " +
                   UIConfig::GetTMPIconByName("Cash", false) +
                   Corvane::UIManager::GetCNLangugeNum(Corvane::UIManager::GetGroupedStr(room.LastHourIncome())));
}

} // namespace Lumora
