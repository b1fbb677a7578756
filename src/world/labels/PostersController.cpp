/*
 * Gives the poster images under its object pictures of randomly drawn unlocked movies. Init
 * collects the images afresh, draws one movie id per poster and resolves it through the movie
 * table to a sprite name. Where a lookup finds nothing, that poster keeps the picture it had.
 */
#include "world/labels/PostersController.h"

#include "config/assets/UIConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "simulation/movies/MoviesManager.h"

namespace Lumora
{

void PostersController::Init()
{
    posters.clear();
    Owner().GetComponentsInChildren<Engine::UI::Image>(posters, false);
    if (posters.empty())
        return;
    const MoviesManager* movies = MoviesManager::Instance();
    if (movies == nullptr || movies->UnlockedMovieIds.empty())
    {
        Engine::Log::Warning("PostersController: no owned movie to show; the posters keep their pictures");
        return;
    }
    const std::vector<std::int32_t>& owned = movies->UnlockedMovieIds;
    const auto& table = Cfg::Lumora::TableManager::TbMovies().DataMap();
    const UIConfig* pictures = UIConfig::Instance();
    for (Engine::UI::Image* poster : posters)
    {
        // Relies on Range leaving out its upper bound, so the index stays inside the list; the
        // early return above guarantees at least one id.
        const std::int32_t id = owned[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(owned.size())))];
        const auto row = table.find(id);
        if (row == table.end())
            continue;
        const std::string& picture = row->second->PreviewIconName;
        // The name is tested first, so an unknown sprite never replaces a poster's picture.
        if (pictures != nullptr && pictures->GetSpriteByName(picture) != nullptr)
            poster->SetSprite(picture);
    }
}

} // namespace Lumora
