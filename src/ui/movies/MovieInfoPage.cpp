/*
 * Shows one movie in detail and lets the player level it up. Opening copies the movie id selected
 * in the list and fills four panels, each of which reads the manager or the tables afresh. A
 * level-up redraws the left and right panels, where level, pieces, price and bonuses appear. The
 * elite page opened from here takes its movie from the same list selection and calls
 * RefreshRightPanel when it closes. Closing this page redraws the list's cells in turn.
 */
#include "ui/movies/MovieInfoPage.h"

#include <string>

#include "config/assets/AudioConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/MovieRows.h"
#include "config/lumora/TableManager.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordTypes.h"
#include "framework/core/localization/Loc.h"
#include "simulation/movies/MoviesManager.h"
#include "ui/movies/MovieFigures.h"
#include "ui/movies/MovieListPage.h"
#include "ui/movies/MovieWidgets.h"
#include "ui/rooms/MovieLook.h"
#include "ui/rooms/RoomWidgets.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

void MovieInfoPage::OnCreate()
{
    OnPress(bgCloseBtn, [this] { OnCloseClick(); });
    OnPress(closeBtn, [this] { OnCloseClick(); });
    OnPress(movieUpgradeBtn, [this] { OnUpgradeClick(); });
    OnPress(changeEliteBtn, [this] { OnChangeEliteClick(); });
}

// Guards the panels that need a movie record, and lets them dereference the manager without
// another test.
bool MovieInfoPage::HasMovie() const { return MoviesManager::Existing() != nullptr && MoviesManager::IsMovieInTable(movieId); }

void MovieInfoPage::OnOpen()
{
    UIBasePage::OnOpen();
    movieId = MovieListPage::SelectMovieId;
    RefreshTopPanel();
    RefreshLeftPanel();
    RefreshRightPanel();
    RefreshBottomPanel();
    Corvane::UIManager::Open(UIConfig::Instance()->MainInfoBarPage);
}

void MovieInfoPage::RefreshTopPanel()
{
    // Name and description come from the table alone, so this panel needs no manager and can be
    // filled when the others are skipped.
    if (!MoviesManager::IsMovieInTable(movieId))
        return;
    const auto& movie = Cfg::Lumora::TableManager::TbMovies().GetById(movieId);
    SetText(movieNameText, Corvane::Loc::GetText(movie.IdtName));
    SetText(movieDescText, Corvane::Loc::GetText(movie.IdtDesc));
}

// Draws the poster, the level-up controls and the stars. With no next level the button is hidden
// and the piece count and bar are left alone, but the stars are still drawn.
void MovieInfoPage::RefreshLeftPanel()
{
    if (!HasMovie())
        return;
    MoviesManager& movies = *MoviesManager::Existing();
    const MovieLook look = MovieLook::Of(movieId);
    SetSprite(moviePosterImage, look.poster);
    SetSprite(moviePosterBg, look.qualityBg);
    const Corvane::MovieRecordData& record = movies.GetMovieRecordData(movieId);
    const std::optional<std::int32_t> need = PiecesForNextLevel(record.Level);
    ShowOwner(movieUpgradeBtn, need.has_value());
    if (need.has_value())
    {
        // Holding exactly the needed count is enough: 40 of 40 enables the button, 39 of 40 does
        // not.
        const bool enough = record.DebrisCount >= *need;
        ShowObject(movieUpgradeTip, enough);
        if (Engine::UI::Button* button = movieUpgradeBtn.Get())
        {
            button->interactable = enough;
            if (auto* image = button->Owner().GetComponent<Engine::UI::Image>())
                image->SetSprite(enough ? upgradeBtnLightSprite : upgradeBtnDimSprite);
        }
        SetText(movieUpProgressText, std::to_string(record.DebrisCount) + "/" + std::to_string(*need));
        // Only the width is changed; holding 10 of 40 pieces gives a quarter of 288, which is 72.
        if (Engine::UI::UiRect* bar = movieUpProgressImage.Get())
            bar->sizeOffset.x = UpgradeBarWidth(record.DebrisCount, *need, UpProgressFullWidth);
    }
    const std::size_t lit = LitStars(record.Level, movieLevelStars.size());
    // Each star is coloured on every refresh. Unlit stars stay visible but are tinted black, so
    // the row keeps its full length.
    for (std::size_t i = 0; i < movieLevelStars.size(); ++i)
        if (Engine::UI::Image* star = movieLevelStars[i].Get())
            star->color = i < lit ? Engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : Engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
}

// Draws the figures that a level-up or a new elite room can alter. A price or income of 0 shows
// its "none" label instead of an amount, and so does the elite bonus while the movie is not
// scheduled.
void MovieInfoPage::RefreshRightPanel()
{
    if (!HasMovie())
        return;
    MoviesManager& movies = *MoviesManager::Existing();
    const std::int32_t price = movies.GetMovieTicketPrice(movieId);
    ShowValueOrNone(movieTicketPriceText, noTicketPriceText, price > 0, CashText(price));
    SetSprite(movieQualityImage, MovieLook::Of(movieId).qualityLetter);
    SetText(movieQualityBuffText, PercentText(movies.GetQualityBuff(movieId)));
    const bool scheduled = movies.GetMovieRecordData(movieId).ScreeningRoomIndex >= MoviesManager::FirstRoom;
    ShowValueOrNone(movieEliteBuffText, noEliteBuffText, scheduled, PercentText(movies.GetEliteRoomBuff(movieId)));
    const std::int32_t income = movies.GetMovieIncomePerDay(movieId);
    ShowValueOrNone(movieDailyProfitText, noDailyProfitText, income > 0, CashText(income));
}

void MovieInfoPage::RefreshBottomPanel()
{
    if (!HasMovie())
        return;
    const Corvane::MovieRecordData& record = MoviesManager::Existing()->GetMovieRecordData(movieId);
    const bool scheduled = record.ScreeningRoomIndex >= MoviesManager::FirstRoom;
    // The parent is switched, not the label, so whatever shares the parent with the label
    // disappears too. A label without a parent is left as it is.
    for (const auto* label : {&screeningRoomNameText, &clockText})
        if (Engine::UI::Text* text = label->Get(); text != nullptr && text->Owner().Parent() != nullptr)
            text->Owner().Parent()->SetActive(scheduled);
    ShowOwner(notScheduledText, !scheduled);
    // An unscheduled movie has no valid room to look up, and its labels are already hidden.
    if (!scheduled)
        return;
    SetText(screeningRoomNameText, RoomLook::Of(record.ScreeningRoomIndex).name);
    // The clock is a whole hour without padding: 9 reads "9:00" and 14 reads "14:00".
    SetText(clockText, UIConfig::GetTMPIconByName("Time", false) + std::to_string(record.Clock) + ":00");
}

// The panels are redrawn after the upgrade call because they read the record again: the piece
// count, the cost of the next level and the button's state all follow from it. The sound is
// skipped when there is no audio configuration.
void MovieInfoPage::OnUpgradeClick()
{
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->UpgradeMovie);
    if (MoviesManager* movies = MoviesManager::Existing())
        movies->UpgradeMovie(movieId);
    RefreshLeftPanel();
    RefreshRightPanel();
}

void MovieInfoPage::OnChangeEliteClick()
{
    Talwen::UI::PlayClickSound();
    // No movie is passed along; the elite page reads MovieListPage::SelectMovieId itself when it
    // opens.
    Corvane::UIManager::Open(UIConfig::Instance()->MovieChangeElitePage);
}

void MovieInfoPage::OnCloseClick()
{
    Talwen::UI::PlayCloseSound();
    Corvane::UIManager::Close(UIConfig::Instance()->MovieInfoPage);
    // The list cells were drawn before any level-up made here, so they are refreshed on the way
    // back.
    MovieListPage::RefreshActiveCellViews();
}

void MovieInfoDescPage::OnCreate()
{
    // Captures nothing, since the page is closed through its configured entry and not through this
    // object.
    OnPress(closeBtn, [] {
        Talwen::UI::PlayCloseSound();
        Corvane::UIManager::Close(UIConfig::Instance()->MovieInfoDescPage);
    });
}

} // namespace Lumora
