/*
 * Shows one movie in detail, with pictures and text chosen by its table row and by whether its
 * record is unlocked. The page is opened first and then given its movie through SetData, which
 * changes nothing when the id has no row or there is no MoviesManager.
 */
#include "ui/progression/collect/CollectMovieInfoPage.h"

#include "config/ConfigError.h"
#include "config/assets/LocTerms.h"
#include "engine/core/Log.h"
#include "config/lumora/MovieRows.h"
#include "config/lumora/TableManager.h"
#include "framework/core/localization/Loc.h"
#include "simulation/movies/MoviesManager.h"
#include "ui/progression/collect/CollectWidgets.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

void CollectMovieInfoPage::OnCreate()
{
    OnPress(btnClose, [this] { OnClose(); });
}

void CollectMovieInfoPage::SetData(std::int32_t movieId)
{
    const auto& movies = Cfg::Lumora::TableManager::TbMovies().DataMap();
    const auto found = movies.find(movieId);
    MoviesManager* manager = MoviesManager::Instance();
    if (found == movies.end() || manager == nullptr)
        return;
    const Cfg::Lumora::MovieData& row = *found->second;
    const bool owned = manager->GetMovieRecordData(movieId).IsUnlocked;
    SetTextOf(textName, Corvane::Loc::GetText(row.IdtName));
    SetSpriteOf(imageIcon, row.PreviewIconName);
    // GetById throws for a quality the table lacks. Catching it here costs just the background;
    // the description and the greying below are still filled in.
    try
    {
        SetSpriteOf(imageBg, Cfg::Lumora::TableManager::TbMovieQualities().GetById(row.QualityId).BgIcon);
    }
    catch (const Cfg::ConfigError& error)
    {
        Engine::Log::Warning("CollectMovieInfoPage: {}", error.what());
    }
    // C gives 0. Other values may fall outside the list, so the index is checked before it picks a
    // sprite.
    qualityIndex = row.QualityId - static_cast<int>(MovieQualityType::C);
    if (qualityIndex >= 0 && static_cast<std::size_t>(qualityIndex) < spriteDescBgs.size())
        SetSpriteOf(imageDescBg, spriteDescBgs[static_cast<std::size_t>(qualityIndex)]);
    // A locked movie shows the general locked text in place of its own story.
    SetTextOf(textDesc, owned ? Corvane::Loc::GetText(row.IdtDesc) : LocTerms::Film_Locked_Des());
    // Set for owned movies too, so that a page filled again loses the grey of a locked one.
    SetGreyed(imageBg, !owned);
    SetGreyed(imageIcon, !owned);
    SetGreyed(imageDescBg, !owned);
}

void CollectMovieInfoPage::OnClose()
{
    UIBasePage::OnClose();
    Talwen::UI::PlayCloseSound();
}

} // namespace Lumora
