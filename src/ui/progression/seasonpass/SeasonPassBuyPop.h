#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// The notice after the paid pass was bought in the shop: its OK leaves the shop for the season
// pass page.
class SeasonPassBuyPop : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/SeasonPassBuyPop";

    Engine::Handle<Engine::UI::Button> btnOk;

    void OnOkClick();

protected:
    void OnCreate() override;
};

// The shop shows its pass tab only while the season's pass can still be bought. Start-up calls it.
void ConnectSeasonPassToShop();

// Registers the season pass's pages and their parts with the component registry.
void RegisterSeasonPassPages();

} // namespace Lumora
