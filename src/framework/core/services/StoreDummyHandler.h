#pragma once

#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "framework/core/Singleton.h"
#include "framework/core/services/ServiceHandlers.h"

namespace Corvane
{

// The stand-in store page (the canvas made from "UI/StoreDummyCanvas") as the stand-in drives it.
// The pages layer supplies it; without one a request simply waits for Buy or Cancel.
class IStoreDummyCanvas
{
public:
    virtual ~IStoreDummyCanvas() = default;
    virtual void ShowRequest(const std::string& storeId) = 0;
    virtual void HideRequest() = 0;
};

// The store for platforms without one: a request shows the product and its price on the stand-in
// page, Buy completes it and Cancel abandons it; no money is involved. One request at a time: a
// second one while the first is open is turned down, so a completion can never reach the wrong
// caller, and each request is reported exactly once.
class StoreDummyHandler : public Singleton<StoreDummyHandler>, public IStoreHandler
{
public:
    void Init(StoreListener listener) override;
    // The catalogue's price of the product; empty until Init, as a real store's are until it answers.
    std::string GetPriceText(std::string_view storeId) override;
    bool Request(std::string_view storeId) override;

    // The stand-in page's buttons; nothing happens without an open request.
    void Buy();
    void Cancel();

    bool HasPending() const { return !pending.empty(); }
    const std::string& Pending() const { return pending; }

    using CanvasMaker = std::function<Engine::Component*()>;
    static void SetCanvasMaker(CanvasMaker maker);
    IStoreDummyCanvas* Canvas() const;

private:
    // The request is closed before its report goes out, so whatever the report starts may ask again.
    std::string TakePending();

    bool initted = false;
    std::string pending;
    StoreListener listener;
    Engine::Handle<Engine::Component> canvas;
    static inline CanvasMaker canvasMaker;
};

} // namespace Corvane
