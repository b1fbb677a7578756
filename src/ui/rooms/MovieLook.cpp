/*
 * Resolves a movie id to sprite names and a translated name by joining the movie's row with its
 * quality's row, and puts sprites on images by name.
 */
#include "ui/rooms/MovieLook.h"

#include "config/lumora/MovieRows.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"
#include "framework/core/localization/Loc.h"
#include "simulation/movies/MoviesManager.h"

namespace Lumora
{

MovieLook MovieLook::Of(std::int32_t movieId)
{
    MovieLook look;
    // Tested before the row lookups below, so an unknown id does not reach GetById.
    if (!MoviesManager::IsMovieInTable(movieId))
    {
        Engine::Log::Error("timetable: movie {} has no row in the movie table", movieId);
        return look;
    }
    const auto& movie = Cfg::Lumora::TableManager::TbMovies().GetById(movieId);
    // Background and letter come from the quality row, so movies of equal quality share them.
    const auto& quality = Cfg::Lumora::TableManager::TbMovieQualities().GetById(movie.QualityId);
    look.poster = movie.PreviewIconName;
    look.qualityBg = quality.BgIcon;
    look.qualityLetter = quality.LetterIcon;
    look.name = Corvane::Loc::GetText(movie.IdtName);
    return look;
}

void SetSprite(const Engine::Handle<Engine::UI::Image>& image, const std::string& spriteName)
{
    // A handle that resolves to nothing is skipped, so callers can pass optional images.
    Engine::UI::Image* target = image.Get();
    if (target == nullptr)
        return;
    // Posters come with the movie pages' art; until a sprite exists the image keeps its colour.
    target->SetSprite(Engine::UI::UISystem::Sprites().Find(spriteName) != nullptr ? spriteName : std::string());
}

} // namespace Lumora
