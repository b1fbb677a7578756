#pragma once

#include <string>
#include <string_view>

namespace Engine
{
class SceneObject;
}

namespace Lumora
{

// The price on a buy button: its child text "text" shows the product's price once the store knows
// it; until then that text is hidden and the waiting indicator "circel" turns instead. Answers
// whether the price is shown.
bool ShowPrice(Engine::SceneObject* button, std::string_view productId);
// The same for a price text already asked for.
bool ShowPriceText(Engine::SceneObject* button, const std::string& priceText);

} // namespace Lumora
