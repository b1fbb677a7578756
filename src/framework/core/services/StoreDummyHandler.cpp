/*
 * Simulates an in-app store with one open request at a time. Request records the store id and
 * shows it on the canvas if there is one; Buy or Cancel then closes it and calls the matching
 * listener callback. Init has to come first, since it supplies the listener and prices stay empty
 * without it.
 */
#include "framework/core/services/StoreDummyHandler.h"

#include "engine/core/Log.h"
#include "framework/core/AppConfig.h"

namespace Corvane
{

void StoreDummyHandler::SetCanvasMaker(CanvasMaker maker) { canvasMaker = std::move(maker); }

IStoreDummyCanvas* StoreDummyHandler::Canvas() const { return dynamic_cast<IStoreDummyCanvas*>(canvas.Get()); }

void StoreDummyHandler::Init(StoreListener storeListener)
{
    Engine::Log::Info("StoreDummyHandler Init");
    listener = std::move(storeListener);
    initted = true;
    // A canvas that still exists is kept, so a repeated Init replaces the listener without making
    // a second page.
    if (Canvas() == nullptr && canvasMaker)
        canvas = canvasMaker();
}

std::string StoreDummyHandler::GetPriceText(std::string_view storeId)
{
    const AppConfig* config = AppConfig::Instance();
    if (!initted || config == nullptr)
        return {};
    // The first entry with this SKU wins; an unknown id gives an empty text.
    for (const AppConfig::IAPInfo& info : config->IAPInfos)
        if (info.inAppSKU == storeId)
            return info.price;
    return {};
}

bool StoreDummyHandler::Request(std::string_view storeId)
{
    if (storeId.empty())
    {
        Engine::Log::Error("StoreDummyHandler: a request without a store id");
        return false;
    }
    if (HasPending())
    {
        Engine::Log::Warning("StoreDummyHandler: {} refused, {} is still open", storeId, pending);
        return false;
    }
    pending = std::string(storeId);
    Engine::Log::Info("StoreDummyHandler Request {}", pending);
    if (IStoreDummyCanvas* page = Canvas())
        page->ShowRequest(pending);
    return true;
}

std::string StoreDummyHandler::TakePending()
{
    std::string storeId;
    // The swap leaves the pending id empty. Buy and Cancel do this before they notify, so a
    // listener can start its next request at once and its page is not hidden afterwards.
    storeId.swap(pending);
    if (IStoreDummyCanvas* page = Canvas())
        page->HideRequest();
    return storeId;
}

void StoreDummyHandler::Buy()
{
    if (!HasPending())
        return;
    const std::string storeId = TakePending();
    Engine::Log::Info("StoreDummyHandler Buy {}", storeId);
    if (listener.purchased)
        listener.purchased(storeId);
}

void StoreDummyHandler::Cancel()
{
    if (!HasPending())
        return;
    const std::string storeId = TakePending();
    Engine::Log::Info("StoreDummyHandler Cancel {}", storeId);
    if (listener.cancelled)
        listener.cancelled(storeId);
}

} // namespace Corvane
