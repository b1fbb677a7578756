#pragma once

#include "engine/scene/Handle.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

class ShopPage;

// Base of every tab of the shop. A tab is filled the first time it is in view after each
// opening of the shop; until then, and while the shop is closed, its refresh does nothing.
class ShopBasePage : public Corvane::UIBasePage
{
public:
    // The shop the tab lives in (a ShopPage), none until the tab's first opening.
    Engine::Handle<Corvane::UIBasePage> shopPage;
    bool delayInit = false;
    bool isInitEvent = false;

    void OnOpen() override;
    void OnClose() override;
    // Called by the shop on every frame the tab is in view.
    virtual void OnShow();

    ShopPage* Shop() const;

protected:
    // The tab's contents from the managers; the base has none.
    virtual void Refresh() {}
    // False while the shop is missing or closed or the tab's first fill is pending.
    bool CanRefresh() const;
};

} // namespace Lumora
