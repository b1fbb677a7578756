/*
 * Fills the recycled rows of the movie list, each described by a kind, a quality and a group
 * number. A head row shows the owned and total counts of its quality. A group row asks
 * MoviesManager for the sorted ids of its quality, cuts out its own slice with GroupTiles and
 * hands one id to each tile, which looks up the movie and its lock state itself. Since a refresh
 * passes the stored row back to SetData, filling has to be repeatable and has to replace what an
 * earlier row left.
 */
#include "ui/progression/collect/CollectMovieCells.h"

#include <fmt/format.h>

#include "config/assets/GameConfig.h"
#include "config/assets/LocTerms.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/EnumText.h"
#include "config/lumora/MovieRows.h"
#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/localization/Loc.h"
#include "simulation/movies/MoviesManager.h"
#include "ui/progression/collect/CollectMovieInfoPage.h"
#include "ui/progression/collect/CollectWidgets.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{
namespace
{
// 0 for C up to 3 for S; -1 for any other quality.
int QualityIndex(std::int32_t quality)
{
    // Relies on the values from C to S being consecutive, so that the difference can index the
    // sprite lists.
    const int index = quality - static_cast<int>(MovieQualityType::C);
    return index >= 0 && index < 4 ? index : -1;
}

void SetBackground(const Engine::Handle<Engine::UI::Image>& image, const std::vector<std::string>& sprites,
                   std::int32_t quality)
{
    // A quality outside C to S, or a sprite list that is too short, leaves the image as it is.
    const int index = QualityIndex(quality);
    if (index >= 0 && static_cast<std::size_t>(index) < sprites.size())
        SetSpriteOf(image, sprites[static_cast<std::size_t>(index)]);
}

std::string QualityTitle(MovieQualityType quality)
{
    switch (quality)
    {
    case MovieQualityType::C: return LocTerms::Collect_Movie_C();
    case MovieQualityType::B: return LocTerms::Collect_Movie_B();
    case MovieQualityType::A: return LocTerms::Collect_Movie_A();
    case MovieQualityType::S: return LocTerms::Collect_Movie_S();
    default: return {};
    }
}

// Without a config asset the default of a fresh GameConfig applies. The list of rows has to be
// built with this same width, or the group numbers would point at the wrong slices.
int MoviesInRow()
{
    const GameConfig* config = GameConfig::Instance();
    return config != nullptr ? config->MoviesInRow : GameConfig().MoviesInRow;
}
} // namespace

void CollectMovieInfoItem::OnCreate()
{
    // Added at creation and not in SetData, which runs again for each refill and would stack up
    // listeners. The handler reads movieId at the moment of the tap, so a reused tile opens its
    // current movie.
    if (Engine::UI::Button* button = btnOk.Get())
        button->onClick.AddListener([this] { OnOk(); });
}

void CollectMovieInfoItem::SetData(std::int32_t id)
{
    // Stored before the checks, so a tap passes on the id last given even when the table has no
    // such movie.
    movieId = id;
    const auto& movies = Cfg::Lumora::TableManager::TbMovies().DataMap();
    const auto found = movies.find(id);
    MoviesManager* manager = MoviesManager::Instance();
    if (found == movies.end() || manager == nullptr)
        return;
    const Cfg::Lumora::MovieData& row = *found->second;
    SetTextOf(textName, Corvane::Loc::GetText(row.IdtName));
    SetSpriteOf(imageIcon, row.PreviewIconName);
    SetBackground(imageBg, spriteBg, row.QualityId);
    const bool owned = manager->GetMovieRecordData(id).IsUnlocked;
    // Lock and grey are set in both directions, because a reused tile may have shown a movie in
    // the other state.
    ShowObject(paneLock, !owned);
    SetGreyed(imageIcon, !owned);
}

void CollectMovieInfoItem::OnOk()
{
    Talwen::UI::PlayClickSound();
    const UIConfig* pages = UIConfig::Instance();
    auto* info = Corvane::UIManager::Open<CollectMovieInfoPage>(pages != nullptr ? pages->CollectMovieInfoPage
                                                                                  : CollectMovieInfoPage::Template);
    // The page takes its movie after opening, and Open may give none.
    if (info != nullptr)
        info->SetData(movieId);
}

int CollectMovieHeadCellItem::TotalCount(MovieQualityType quality)
{
    static std::map<MovieQualityType, int> totalCounts;
    auto found = totalCounts.find(quality);
    // Looks for the key instead of testing for a zero count, so a quality without movies is
    // remembered as 0 and not counted again.
    if (found == totalCounts.end())
    {
        const auto movies = Cfg::Lumora::TableExtensions::GetAllMovieByQuality(
            Cfg::Lumora::TableManager::TbMovies(), static_cast<std::int32_t>(quality));
        found = totalCounts.emplace(quality, static_cast<int>(movies.size())).first;
    }
    return found->second;
}

void CollectMovieHeadCellItem::SetData(const CollectMovieData& row)
{
    // A row of another kind is turned away before it is stored, so a later refresh still repeats
    // the last valid head.
    if (row.Type != CollectMovieData::Head)
    {
        Engine::Log::Warning(" SetData ERROR Not Head, type:{0} ", row.Type);
        return;
    }
    // The base keeps the row, which is what RefreshCellView passes back in.
    CollectMovieCellItem::SetData(row);
    MoviesManager* manager = MoviesManager::Instance();
    // Without a manager the head still fills and shows 0 owned.
    const int owned = manager != nullptr ? manager->GetUnlockCount(row.MovieQualityType) : 0;
    SetTextOf(textCount, fmt::format("{}/{}", owned, TotalCount(row.MovieQualityType)));
    Engine::Log::Info("CollectMovieHeadCellItem SetData " + std::string(EnumName(row.MovieQualityType)));
    SetBackground(imageBg, spriteBg, static_cast<std::int32_t>(row.MovieQualityType));
    SetTextOf(textTitle, QualityTitle(row.MovieQualityType));
}

void CollectMovieGroupCellItem::SetData(const CollectMovieData& row)
{
    if (row.Type != CollectMovieData::Group)
    {
        Engine::Log::Warning(" SetData ERROR Not Group, type:{0} ", row.Type);
        return;
    }
    CollectMovieCellItem::SetData(row);
    groupId = row.GroupId;
    MoviesManager* manager = MoviesManager::Instance();
    if (manager == nullptr)
        return;
    // With three movies in a row, group 2 gets the sorted entries 6, 7 and 8; entries past the end
    // come back empty. The list is fetched anew on each fill, so a refresh picks up a changed
    // order.
    const auto tiles = GroupTiles(manager->GetMovieSortListByQuality(row.MovieQualityType), MoviesInRow(), groupId);
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        CollectMovieInfoItem* tile = items[i].Get();
        if (tile == nullptr)
            continue;
        // Tiles beyond the row's width or past the last movie are switched off, since a recycled
        // row may still show them from a fuller group.
        const bool shown = i < tiles.size() && tiles[i].has_value();
        tile->Owner().SetActive(shown);
        if (shown)
            tile->SetData(*tiles[i]);
    }
}

} // namespace Lumora
