/*
 * Opens the shipped upgrade page and checks the text, colour and movement of its room ticker, with
 * the game clock paused and then running.
 */
#include <gtest/gtest.h>

#include "ShippedPagesFixture.h"
#include "framework/core/localization/Loc.h"
#include "simulation/GameTimeManager.h"
#include "ui/upgrade/FacilityRefitPage.h"

namespace
{

using Corvane::UIManager;
using Lumora::FacilityRefitPage;

// The room panel of the shipped upgrade page, with no cinema running: no room, no movies.
TEST_F(ShippedPages, TheRoomTickerIsEmptyWhileTheClockIsPausedAndNamesNoMovieOtherwise)
{
    auto* page = UIManager::Open<FacilityRefitPage>(FacilityRefitPage::Template);
    ASSERT_NE(page, nullptr);
    Lumora::ScreeningRoomRefitPanel* panel = page->screeningRoomRefitPanel.Get();
    ASSERT_NE(panel, nullptr);
    panel->Owner().SetActive(true);
    Run(0.6);

    // The pause flag is static, so it outlives the page; the test clears it again below, which
    // also leaves it off for later tests.
    Lumora::GameTimeManager::Pause = true;
    panel->FreshScheduleInfoData();
    EXPECT_EQ(panel->screeningRoomScheduleInfo->text, "");

    Lumora::GameTimeManager::Pause = false;
    panel->FreshScheduleInfoData();
    const std::string none = Corvane::Loc::GetText("ScrollBar_Movie_NoContent");
    // Searching for an empty string succeeds at position 0, so without this check a missing text
    // would let the next one pass.
    ASSERT_FALSE(none.empty());
    EXPECT_NE(panel->screeningRoomScheduleInfo->text.find(none), std::string::npos);
    EXPECT_EQ(panel->screeningRoomScheduleInfo->color, panel->redColor);
    EXPECT_EQ(panel->ticketPrice->text, "0") << "a room without a last show shows nothing earned";

    // The offset has to shrink over the second, which means the ticker travels towards smaller x.
    const float start = Engine::UI::RectOf(*panel->screeningRoomScheduleInfoParent).anchorOffset.x;
    Run(1.0);
    EXPECT_LT(Engine::UI::RectOf(*panel->screeningRoomScheduleInfoParent).anchorOffset.x, start)
        << "the ticker moves whatever it shows";
}

} // namespace
