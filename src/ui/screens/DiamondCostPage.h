#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// Confirms a diamond spend of a given cost. The confirm button is live only while the diamonds
// cover the cost, and confirming tests the balance again, so a balance that fell meanwhile is
// never spent below zero.
class DiamondCostPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/DiamondCostPage";

    Engine::Handle<Engine::UI::Button> clickNormalBtn;
    Engine::Handle<Engine::UI::Button> clickCloseBtn;
    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Text> coinText;
    std::int32_t diamondCost = 0;
    std::function<void()> confirmCallback;

    void DiamondInit(std::int32_t cost);
    void Register(std::function<void()> callback) { confirmCallback = std::move(callback); }

    void OnConfirm();
    void OnCloseClick();

protected:
    void OnCreate() override;
};

} // namespace Lumora
