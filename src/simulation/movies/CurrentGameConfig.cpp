/*
 * Chooses on each call, so a config loaded later takes over from the defaults.
 */
#include "simulation/movies/CurrentGameConfig.h"

namespace Lumora
{

const GameConfig& CurrentGameConfig()
{
    static const GameConfig defaults;
    const GameConfig* config = GameConfig::Instance();
    return config != nullptr ? *config : defaults;
}

} // namespace Lumora
