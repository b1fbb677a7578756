/*
 * Runs the page that moves a movie's elite room for diamonds. On opening, it copies the movie
 * chosen in the list, starts the selection at the current elite room and looks up the price. It
 * then draws two columns, the values now and the values after the change. A press on a room item
 * comes back through a callback that changes the selection and redraws the marks, the button and
 * the elite bonus. The change itself runs only in the callback of the diamond confirmation, and
 * closing refreshes the detail page if it exists.
 */
#include "ui/movies/MovieChangeElitePage.h"

#include <string>

#include "config/assets/UIConfig.h"
#include "engine/core/Log.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/record/RecordTypes.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/movies/MoviesManager.h"
#include "ui/movies/MovieFigures.h"
#include "ui/movies/MovieInfoPage.h"
#include "ui/movies/MovieListPage.h"
#include "ui/movies/MovieWidgets.h"
#include "ui/rooms/MovieLook.h"
#include "ui/rooms/RoomWidgets.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{

constexpr const char* DiamondUseReason = "change_movie_elite";

void Tint(const Engine::Handle<Engine::UI::Text>& label, const Engine::Color& colour)
{
    if (Engine::UI::Text* text = label.Get())
        text->color = colour;
}

} // namespace

// The press handler reads onSelected when pressed, so Init can give the item a new room and
// callback on a later opening without registering the button again.
void MovieChangeEliteRoomItem::OnCreate()
{
    OnPress(itemButton, [this] {
        Talwen::UI::PlayClickSound();
        // A press that arrives before Init finds an empty callback, and calling an empty
        // std::function would throw.
        if (onSelected)
            onSelected(screeningRoomIndex);
    });
}

// The room number picks the sprite by name, so room 3 shows "cinema3", while the name comes from
// the room's district data.
void MovieChangeEliteRoomItem::Init(std::int32_t room, std::function<void(std::int32_t room)> selected)
{
    screeningRoomIndex = room;
    onSelected = std::move(selected);
    SetSprite(screeningRoomIndexImage, "cinema" + std::to_string(room));
    SetText(screeningRoomNameText, RoomLook::Of(room).name);
}

// The two marks are independent: both show on one item while the selection still equals the elite
// room, as it does right after the page opens.
void MovieChangeEliteRoomItem::ShowMarks(std::int32_t eliteRoom, std::int32_t selectedRoom)
{
    ShowObject(eliteRoomTip, screeningRoomIndex == eliteRoom);
    ShowObject(selectRoomTip, screeningRoomIndex == selectedRoom);
}

void MovieChangeElitePage::OnCreate()
{
    OnPress(bgCloseBtn, [this] { OnCloseClick(); });
    OnPress(closeBtn, [this] { OnCloseClick(); });
    OnPress(changeBtn, [this] { OnChangeClick(); });
}

// Reads the elite room from the record on each call instead of caching it, so a redraw after the
// change sees the new room. Without a manager or a table row it gives 0, which matches no item
// because items are numbered from 1.
std::int32_t MovieChangeElitePage::EliteRoom() const
{
    MoviesManager* movies = MoviesManager::Existing();
    return movies != nullptr && MoviesManager::IsMovieInTable(movieId) ? movies->GetMovieRecordData(movieId).EliteRoomIndex
                                                                       : 0;
}

void MovieChangeElitePage::OnOpen()
{
    UIBasePage::OnOpen();
    movieId = MovieListPage::SelectMovieId;
    // Starting on the current elite room means nothing is changed yet, so the button opens
    // disabled and the elite columns compare the room with itself.
    selectRoomIndex = EliteRoom();
    changeEliteDiamondCount = EliteChangePrice(movieId);
    if (!changeEliteDiamondCount.has_value())
        Engine::Log::Warning("MovieChangeElitePage: movie {} has no elite change price; the change is unavailable", movieId);
    // A missing price is drawn as "-" beside the icon, so it can't be mistaken for a change that
    // costs 0.
    SetText(changeEliteDiamondCountText,
            UIConfig::GetTMPIconByName("Diamond", false) +
                (changeEliteDiamondCount.has_value() ? std::to_string(*changeEliteDiamondCount) : std::string("-")));
    // Items take their room from their place in the list: index 0 becomes room 1 and index 7 room
    // 8. This has to come before RefreshRoomItems, which compares those numbers to place the
    // marks.
    for (std::size_t i = 0; i < movieChangeEliteRoomItems.size(); ++i)
        if (MovieChangeEliteRoomItem* item = movieChangeEliteRoomItems[i].Get())
            item->Init(static_cast<std::int32_t>(i) + 1, [this](std::int32_t room) { OnScreeningRoomSelected(room); });
    RefreshValuePanel();
    RefreshEliteValue();
    RefreshRoomItems();
    Corvane::UIManager::Open(UIConfig::Instance()->MainInfoBarPage);
}

void MovieChangeElitePage::RefreshValuePanel()
{
    MoviesManager* movies = MoviesManager::Existing();
    if (movies == nullptr || !MoviesManager::IsMovieInTable(movieId))
        return;
    // The new column shows the price of now too: the elite room alone does not change it until the
    // movie plays there.
    const std::int32_t price = movies->GetMovieTicketPrice(movieId);
    const std::string priceText = std::to_string(price);
    ShowValueOrNone(movieTicketPriceText, noTicketPriceText, price > 0, priceText);
    ShowValueOrNone(movieTicketPriceTextUp, noTicketPriceTextUp, price > 0, priceText);
    const std::string letter = MovieLook::Of(movieId).qualityLetter;
    SetSprite(movieQualityImage, letter);
    SetSprite(movieQualityImageUp, letter);
    const std::string quality = PercentText(movies->GetQualityBuff(movieId));
    SetText(movieQualityBuffText, quality);
    SetText(movieQualityBuffTextUp, quality);
}

// Compares the bonus of the present elite room with the one the selected room would give, and
// colours the right column by the result. It depends on the selection, so it runs again after each
// choice.
void MovieChangeElitePage::RefreshEliteValue()
{
    MoviesManager* movies = MoviesManager::Existing();
    if (movies == nullptr || !MoviesManager::IsMovieInTable(movieId))
        return;
    const float now = movies->GetEliteRoomBuff(movieId);
    const float after = movies->CheckEliteBuffByNewEliteRoom(movieId, selectRoomIndex);
    // A room number below FirstRoom means the movie is not scheduled anywhere.
    const bool scheduled = movies->GetMovieRecordData(movieId).ScreeningRoomIndex >= MoviesManager::FirstRoom;
    ShowValueOrNone(movieEliteBuffText, noEliteBuffText, scheduled, PercentText(now));
    ShowValueOrNone(movieEliteBuffTextUp, noEliteBuffTextUp, scheduled, PercentText(after));
    // Unscheduled, both columns read "none": nothing changes, so nothing is coloured.
    const EliteChange change = scheduled ? CompareElite(now, after) : EliteChange::Same;
    const Engine::Color colour = ColourOf(change == EliteChange::Worse    ? redColor
                                          : change == EliteChange::Better ? greenColor
                                                                          : whiteColor);
    // Either the value or its "none" label can be the visible one, so both take the colour;
    // otherwise a red or green from an earlier selection could remain on the other.
    Tint(movieEliteBuffTextUp, colour);
    Tint(noEliteBuffTextUp, colour);
}

// Redraws the marks and decides whether the change is offered. With the elite room at 3, selecting
// 5 enables the button when a price exists; selecting 3 again disables it.
void MovieChangeElitePage::RefreshRoomItems()
{
    const std::int32_t eliteRoom = EliteRoom();
    for (const auto& handle : movieChangeEliteRoomItems)
        if (MovieChangeEliteRoomItem* item = handle.Get())
            item->ShowMarks(eliteRoom, selectRoomIndex);
    const bool changes = changeEliteDiamondCount.has_value() && selectRoomIndex != eliteRoom;
    if (Engine::UI::Button* button = changeBtn.Get())
    {
        button->interactable = changes;
        // The sprite is set along with interactable so the button's look agrees with whether it
        // can be pressed.
        if (auto* image = button->Owner().GetComponent<Engine::UI::Image>())
            image->SetSprite(changes ? button_huge_purple : button_huge_dis);
    }
}

// Ticket price and quality do not depend on the selected room, so RefreshValuePanel is not needed
// here.
void MovieChangeElitePage::OnScreeningRoomSelected(std::int32_t room)
{
    selectRoomIndex = room;
    RefreshRoomItems();
    RefreshEliteValue();
}

void MovieChangeElitePage::OnChangeClick()
{
    Talwen::UI::PlayClickSound();
    // Both calls below dereference the price, so a missing one has to stop here.
    if (!changeEliteDiamondCount.has_value())
        return;
    if (!Corvane::UIManager::CheckDiamondEnough(*changeEliteDiamondCount))
        return;
    // Nothing moves yet: AfterDiamondUse runs from the confirmation and reads selectRoomIndex at
    // that moment.
    Corvane::UIManager::ConfirmDiamondUse(*changeEliteDiamondCount, [this] { AfterDiamondUse(); });
}

// Applies the change first and redraws last. The refreshes read the record again, and once its
// elite room equals the selection the button goes dim and the two elite columns agree.
void MovieChangeElitePage::AfterDiamondUse()
{
    if (MoviesManager* movies = MoviesManager::Existing())
        movies->ChangeEliteRoom(movieId, selectRoomIndex);
    Corvane::AnalyticsUtil::OvyDiamondUse(changeEliteDiamondCount.value_or(0), DiamondUseReason);
    RefreshRoomItems();
    RefreshEliteValue();
}

void MovieChangeElitePage::OnCloseClick()
{
    Talwen::UI::PlayCloseSound();
    const UIConfig* pages = UIConfig::Instance();
    Corvane::UIManager::Close(pages->MovieChangeElitePage);
    // The detail page shows the elite bonus too and may still hold the value from before the
    // change. The cast gives null when there is no such page, and the refresh is then skipped.
    if (auto* detail = dynamic_cast<MovieInfoPage*>(Corvane::UIManager::GetPage(pages->MovieInfoPage)))
        detail->RefreshRightPanel();
}

} // namespace Lumora
