#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "shop/IAPManager.h"

namespace Lumora
{

// Requests a product for a page: the page's success handler runs when the purchase completes,
// unless the page is gone by then. Answers whether the store took the request.
template <typename Page>
bool RequestProduct(Page& page, const std::string& productId, void (Page::*onSuccess)(const std::string&))
{
    IAPManager* iap = IAPManager::Instance();
    if (iap == nullptr)
        return false;
    Engine::Handle<Engine::Component> self(&page);
    return iap->Purchase(productId, [self, onSuccess](const std::string& id) {
        if (auto* alive = dynamic_cast<Page*>(self.Get()))
            (alive->*onSuccess)(id);
    });
}

} // namespace Lumora
