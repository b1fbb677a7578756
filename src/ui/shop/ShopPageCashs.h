#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "framework/core/Messenger.h"
#include "ui/shop/ShopBasePage.h"

namespace Lumora
{

// Three boxes of cash for diamonds, each worth some minutes of the cinema's profit at the moment
// it is bought.
class ShopPageCashs : public ShopBasePage
{
public:
    std::vector<Engine::Handle<Engine::SceneObject>> items;
    std::vector<Engine::Handle<Engine::UI::Button>> btnBuyList;
    std::int32_t btnClickedIndex = -1;

    void UpdateStates();
    void OnBuyClicked(std::int32_t index);

protected:
    void OnCreate() override;
    void OnDestroyed() override;
    void Refresh() override { UpdateStates(); }

private:
    void AfterDiamondUse();
    std::vector<Corvane::ListenerToken> listeners;
};

} // namespace Lumora
