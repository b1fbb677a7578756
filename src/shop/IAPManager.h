#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/core/services/ServiceHandlers.h"

namespace Lumora
{

// Purchases for real money: a page asks for a product by its product id with a success callback;
// when the store reports the request complete, the product is granted, counted, the page called
// back, "OnPurchaseSucc" broadcast and the record written at once. Made on first use and kept for
// the run.
class IAPManager final : public Corvane::Singleton<IAPManager>
{
public:
    using SuccessCallback = std::function<void(const std::string& productId)>;

    // Sends the request to the store. Turned down, with a notice and a log line and without a
    // callback ever, while another request is open, when no purchase of the product is left,
    // while the start phase of the tutorial runs (nothing could be saved) or when the catalogue
    // has no store id for it. Answers whether the store took the request.
    bool Purchase(const std::string& productId, SuccessCallback onSuccess);
    bool IsPending() const { return !pendingProductId.empty(); }

    // The store's report of a completed request, by store id.
    void OnPurchaseSucc(const std::string& storeId);
    // The store's report of an abandoned request: the page's callback is dropped unrun.
    void OnPurchaseCancelled(const std::string& storeId);
    // Grants the reward list of the product's gift-pack row in table order.
    void OnGiftPackReward(const std::string& productId);

    // The diamonds a pack gives instead of the assistants in it that the player already owns.
    static std::int32_t OwnedAssistantDiamonds(const std::string& productId);

    // The product's price as the store shows it; empty while it is not known (pages then show
    // their waiting indicator). Makes the manager, and so starts the store, on first use.
    static std::string GetPriceText(std::string_view productId);
    // The catalogue's store id of a product id; empty when the catalogue has none.
    static std::string StoreIdOf(std::string_view productId);

    // The products the game offers (the catalogue and the main page's gift list) that have no
    // gift-pack row. Logged as errors when the manager is made; the shipped data has none.
    static std::vector<std::string> ProductsWithoutRow();

    // The store, chosen once at start-up; the desktop stand-in unless one is set. Asked anew on
    // each use, so a store that lives for one run is never held past it.
    using StoreChooser = std::function<Corvane::IStoreHandler*()>;
    static void SetStoreChooser(StoreChooser chooser);
    static Corvane::IStoreHandler* Store();

    // How a refused request is told to the player: the term of the notice. The pages layer shows it
    // as a toast; until it is set the log line is all.
    using RefusalNotice = std::function<void(const std::string& term)>;
    static void SetRefusalNotice(RefusalNotice notice);

    // The success callback of the open request.
    SuccessCallback succCallback;

protected:
    void OnCreate() override;

private:
    void Refuse(const std::string& productId, const char* reason, const char* term);
    void Grant(const std::string& productId);

    std::string pendingProductId;
    static inline StoreChooser storeChooser;
    static inline RefusalNotice refusalNotice;
};

} // namespace Lumora
