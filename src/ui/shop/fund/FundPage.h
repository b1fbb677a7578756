#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"
#include "ui/shop/ShopInfoBar.h"
#include "ui/shop/fund/FundScrollerController.h"

namespace Lumora
{

// The growth fund: sells the fund and lists its steps, each paying diamonds once the cinema's
// rating reaches it; claimed diamonds fly to the page's own diamond counter.
class FundPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/FundPage";

    Engine::Handle<ShopInfoBar> shopInfoBar;
    Engine::Handle<Engine::UI::Button> btnClose;
    Engine::Handle<Engine::UI::Button> btnBuy;
    Engine::Handle<Engine::SceneObject> purchased;
    Engine::Handle<FundScrollerController> scrollerController;
    Engine::Handle<Engine::UI::Text> textDesc;
    Engine::Handle<Engine::UI::Text> textRank;
    Engine::Handle<Engine::UI::Image> iconDiamond;
    std::string iapId = "Fund";
    // The terms of textDesc (the fund's total) and textRank (the player's rating).
    std::string descTerm = "Fund_Desc";
    std::string rankTerm = "Fund_Rank";

    void OnOpen() override;
    void UpdateStates();
    void FlyDiamond(std::int32_t amount);
    void BuySucc(const std::string& productId);

protected:
    void OnCreate() override;
};

} // namespace Lumora
