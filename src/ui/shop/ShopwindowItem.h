#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Lumora
{

// One card of the shop window: an offered movie with its look by quality, its price (the
// discounted one with a badge) and a buy button while it is not bought.
class ShopwindowItem : public Engine::Component
{
public:
    std::int32_t btnClickedIndex = -1;
    Engine::Handle<Engine::UI::Button> btnDiamond;
    Engine::Handle<Engine::SceneObject> btnComplete;
    Engine::Handle<Engine::UI::Text> textName;
    Engine::Handle<Engine::UI::Text> textDiamond;
    Engine::Handle<Engine::UI::Text> textDiscount;
    Engine::Handle<Engine::UI::Image> imageBg;
    Engine::Handle<Engine::UI::Image> imageBgGlow;
    Engine::Handle<Engine::UI::Image> imageBgMovie;
    Engine::Handle<Engine::UI::Image> imageMovie;
    Engine::Handle<Engine::UI::Image> iconQuality;
    Engine::Handle<Engine::SceneObject> animDiscout;

    // The tab's page opens the show after a purchase; the card only redraws itself.
    std::function<void(std::int32_t movieId)> onBought;

    // Shows offer `index` of the window; an index without an offer hides the buy button.
    void SetData(std::int32_t index);
    std::int32_t GetCost(std::int32_t index) const;
    void OnBuyClicked();

protected:
    void OnCreate() override;

private:
    void AfterDiamondUse(std::int32_t index, std::int32_t movieId, std::int32_t cost);
};

} // namespace Lumora
