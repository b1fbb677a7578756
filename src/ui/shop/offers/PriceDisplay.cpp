/*
 * Switches a buy button between its price and its waiting indicator, with an empty price text
 * meaning the price is not known yet. ShowPrice asks the store for the text and leaves the
 * switching to ShowPriceText.
 */
#include "ui/shop/offers/PriceDisplay.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "shop/IAPManager.h"

namespace Lumora
{

bool ShowPriceText(Engine::SceneObject* button, const std::string& priceText)
{
    if (button == nullptr)
        return false;
    const bool known = !priceText.empty();
    Engine::SceneObject* text = button->FindChild("text");
    if (text != nullptr)
    {
        text->SetActive(known);
        if (auto* label = text->GetComponent<Engine::UI::Text>(); label != nullptr && known)
            label->SetText(priceText);
    }
    if (Engine::SceneObject* spinner = button->FindChild("circel"))
        spinner->SetActive(!known);
    // A known price still answers false when the button has no "text" child to show it.
    return known && text != nullptr;
}

bool ShowPrice(Engine::SceneObject* button, std::string_view productId)
{
    return ShowPriceText(button, IAPManager::GetPriceText(productId));
}

} // namespace Lumora
