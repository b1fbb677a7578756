#pragma once

#include "config/assets/GameConfig.h"

namespace Lumora
{

// The loaded balance values, or the built-in defaults while the asset is missing (start-up
// refuses to run without it; tests may leave it out).
const GameConfig& CurrentGameConfig();

} // namespace Lumora
