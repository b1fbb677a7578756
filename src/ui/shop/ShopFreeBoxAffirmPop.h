#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/FrameworkWidgets.h"
#include "framework/app/pages/UIBasePage.h"
#include "shop/GachaBoxes.h"

namespace Lumora
{

// A pop-up that takes the free box, or a video box while the free one cools down.
class ShopFreeBoxAffirmPop : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/ShopFreeBoxAffirmPop";

    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Text> timeText;
    Engine::Handle<Engine::UI::Button> btnAd;
    Engine::Handle<Engine::UI::Button> btnSkipAd;
    Engine::Handle<Engine::UI::Button> btnFree;
    Engine::Handle<Engine::SceneObject> timeNode;
    Engine::Handle<Corvane::UIRefresh> adUIRefresh;
    int mode = 0; // 0 free, 1 cooling down
    ShopSecondTick timer;

    void ChangeMode(int value);
    void UpdateAdBtn();
    void OnFreeClicked();
    void OnAdClicked();
    void OnCloseClicked();

    void OnClose() override;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Lumora
