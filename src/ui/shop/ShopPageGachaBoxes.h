#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/FrameworkWidgets.h"
#include "framework/core/Messenger.h"
#include "shop/GachaBoxes.h"
#include "ui/shop/ShopBasePage.h"

namespace Lumora
{

// The shop's first tab: three movie boxes, each opened with a key of its kind when one is held,
// else for diamonds; and the free normal box, one per cool-down from a stock refilled on a
// longer period, with a video box while the cool-down runs.
class ShopPageGachaBoxes : public ShopBasePage
{
public:
    Engine::Handle<Engine::UI::Button> btnFree;
    Engine::Handle<Engine::UI::Button> btnAd;
    Engine::Handle<Engine::UI::Button> btnSkipAd;
    Engine::Handle<Engine::UI::Text> textResidue;
    Engine::Handle<Engine::SceneObject> textFree;
    Engine::Handle<Engine::SceneObject> paneCD;
    Engine::Handle<Engine::UI::Text> textCD;
    std::vector<Engine::Handle<Engine::SceneObject>> items;
    std::vector<Engine::Handle<Engine::UI::Button>> btnDiamondList;
    std::vector<Engine::Handle<Engine::UI::Button>> btnKeyList;
    std::int32_t btnClickedIndex = -1;
    Engine::Handle<Corvane::UIRefresh> adUIRefresh;
    ShopSecondTick timer;
    FreeBoxMode freeMode = FreeBoxMode::Ready;

    void UpdateStates();
    void UpdateAdBtn();
    void OnDiamondClicked(std::int32_t index);
    void AfterDiamondUse();
    void OnKeyClicked(std::int32_t index);
    void OnFreeClicked();
    void OnAdClicked();
    // One second of the countdown (the frame's fixed-step sum reached it).
    void OnSecond();

    void OnClose() override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void Refresh() override { UpdateStates(); }

private:
    std::vector<Corvane::ListenerToken> listeners;
};

} // namespace Lumora
