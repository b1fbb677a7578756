/*
 * Carries a real-money purchase from a page's tap to the saved record. Purchase checks the
 * request, holds its product id and callback, and passes the store id to the current store;
 * OnCreate has already wired that store's reports to OnPurchaseSucc and OnPurchaseCancelled. A
 * completed report is mapped back to a product id and granted as a record flag, a season pass or a
 * reward list paid entry by entry, then counted, announced and saved. A non-empty pendingProductId
 * is the sign that a request is open, so it and succCallback must be set and cleared together.
 */
#include "shop/IAPManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "config/lumora/GameEnums.h"
#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "config/assets/StoreConfig.h"
#include "engine/core/Log.h"
#include "framework/app/record/RecordData.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/AppConfig.h"
#include "framework/core/Messenger.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "framework/core/services/StoreDummyHandler.h"
#include "progression/seasonpass/SeasonPassManager.h"
#include "shop/GameEvent.h"
#include "simulation/DistrictsManager.h"
#include "simulation/movies/MoviesManager.h"

namespace Lumora
{
namespace
{
using Cfg::Lumora::TableExtensions;
using Cfg::Lumora::TableManager;

// Grant compares the first three by exact spelling; a product that matches none of them is paid
// from its reward list.
constexpr const char* NoAdsProduct = "Noads";
constexpr const char* FundProduct = "Fund";
constexpr const char* SeasonPassProduct = "SeasonPass";
constexpr const char* MoviesPackProduct = "MoviesPack";
// Gift-pack reward kinds 7 to 10 name the movie qualities 1001 to 1004.
constexpr std::int32_t MovieQualityOffset = 994;

// Reward values are floats in the table; a value that is no number grants nothing.
std::int32_t Truncated(float value)
{
    if (!std::isfinite(value))
        return 0;
    // Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2. The clamp has to come
    // before the cast, because converting a double outside the int32 range is undefined; 3e9
    // becomes 2147483647.
    const double whole = std::trunc(static_cast<double>(value));
    return static_cast<std::int32_t>(std::clamp(whole, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

void AddDiamonds(Corvane::RecordData& record, std::int64_t amount)
{
    // Added in 64 bits, so a large balance plus a large reward cannot overflow before the sum is
    // held at CurrencyCap.
    const std::int64_t sum = static_cast<std::int64_t>(record.Diamond()) + amount;
    record.SetDiamond(static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), Corvane::RecordData::CurrencyCap)));
}

const Cfg::Lumora::AssistantData* FindAssistant(std::int32_t assistantId)
{
    for (const auto* row : TableManager::TbAssistant().DataList())
        if (row->Id == assistantId)
            return row;
    return nullptr;
}

void GrantAssistant(Corvane::RecordData& record, std::int32_t assistantId)
{
    const auto* row = FindAssistant(assistantId);
    if (row == nullptr)
    {
        Engine::Log::Error("IAPManager: assistant {} has no row; nothing granted", assistantId);
        return;
    }
    // An assistant the player already owns is paid out as its row's diamonds, the same value
    // OwnedAssistantDiamonds adds up for display.
    if (record.HasAssistant(assistantId))
        AddDiamonds(record, row->Diamond);
    else
        record.AddAssistant(assistantId);
}

// Draws afresh for each of the count movies, and nothing here stops one movie from coming up
// twice. A count of zero or less gives none.
void GrantMovies(std::int32_t quality, std::int32_t count, bool listForPack)
{
    MoviesManager* movies = MoviesManager::Instance();
    if (movies == nullptr)
        return;
    for (std::int32_t i = 0; i < count; ++i)
    {
        const auto* movie = TableExtensions::GetRandomMovieByQuality(TableManager::TbMovies(), quality);
        if (movie == nullptr)
        {
            Engine::Log::Warning("IAPManager: no movie of quality {}; that entry grants nothing", quality);
            // Later rounds would search the same table for the same quality, so the whole entry
            // ends here.
            return;
        }
        const Corvane::MovieRecordData& gained = movies->GainMovie(movie->Id);
        if (listForPack)
            movies->MoviesPackDataList.push_back(gained);
    }
}

// The meaning of amount depends on the kind: a number of diamonds, keys or movies, minutes of
// profit for cash, or the id of an assistant.
void GrantEntry(const std::string& productId, std::int32_t kind, std::int32_t amount, bool listForPack)
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    switch (static_cast<GiftPackRewardType>(kind))
    {
    case GiftPackRewardType::Diamond:
        AddDiamonds(record, amount);
        Corvane::AnalyticsUtil::OvyDiamondGet(amount, "iap", productId);
        break;
    case GiftPackRewardType::Cash:
    {
        // The reward is stated in minutes, so its worth follows the cinema's profit at the moment
        // of the grant. Without a districts manager it is 0.
        const DistrictsManager* districts = DistrictsManager::Existing();
        const std::int32_t cash =
            districts != nullptr ? districts->GetTotalProfitByRealTime(static_cast<float>(amount)) : 0;
        record.AddCash(cash);
        Corvane::AnalyticsUtil::OvyCashGet(cash, "iap");
        break;
    }
    case GiftPackRewardType::KeyNormal:
    case GiftPackRewardType::KeyRare:
    case GiftPackRewardType::KeySuperRare:
        // The key's index is its distance from KeyNormal, which itself is 0. This relies on the
        // three key kinds standing next to each other in the enum.
        record.AddKeyCount(kind - static_cast<std::int32_t>(GiftPackRewardType::KeyNormal), amount);
        break;
    case GiftPackRewardType::Assistant:
        GrantAssistant(record, amount);
        break;
    case GiftPackRewardType::MovieC:
    case GiftPackRewardType::MovieB:
    case GiftPackRewardType::MovieA:
    case GiftPackRewardType::MovieS:
        // Kind 8, for example, becomes quality 8 + 994 = 1002.
        GrantMovies(kind + MovieQualityOffset, amount, listForPack);
        break;
    default:
        // An unknown kind is skipped alone; the pack's other entries are still paid.
        Engine::Log::Warning("IAPManager: {} lists reward kind {}, which grants nothing", productId, kind);
        break;
    }
}

} // namespace

void IAPManager::SetStoreChooser(StoreChooser chooser) { storeChooser = std::move(chooser); }

Corvane::IStoreHandler* IAPManager::Store()
{
    // Once a chooser is set its answer is final, even a null one, so callers must test the result.
    if (storeChooser)
        return storeChooser();
    return Corvane::StoreDummyHandler::Instance();
}

void IAPManager::SetRefusalNotice(RefusalNotice notice) { refusalNotice = std::move(notice); }

std::string IAPManager::StoreIdOf(std::string_view productId)
{
    if (const Corvane::AppConfig* config = Corvane::AppConfig::Instance())
        for (const Corvane::AppConfig::IAPInfo& info : config->IAPInfos)
            if (info.IAPId == productId)
                return info.inAppSKU;
    return {};
}

std::string IAPManager::GetPriceText(std::string_view productId)
{
    // A product without a store id gets an empty price without the manager being made or the store
    // started.
    const std::string storeId = StoreIdOf(productId);
    // Asking brings the store up with the manager, so a page's first price is asked of a live store.
    Corvane::IStoreHandler* store = !storeId.empty() && Instance() != nullptr ? Store() : nullptr;
    return store != nullptr ? store->GetPriceText(storeId) : std::string();
}

std::vector<std::string> IAPManager::ProductsWithoutRow()
{
    std::vector<std::string> offered;
    if (const Corvane::AppConfig* config = Corvane::AppConfig::Instance())
        for (const Corvane::AppConfig::IAPInfo& info : config->IAPInfos)
            offered.push_back(info.IAPId);
    if (const StoreConfig* store = StoreConfig::Instance())
        offered.insert(offered.end(), store->mainPageGiftIapIdList.begin(), store->mainPageGiftIapIdList.end());
    std::vector<std::string> missing;
    const auto& rows = TableManager::TbGiftPack().DataList();
    for (const std::string& productId : offered)
    {
        const bool hasRow =
            std::any_of(rows.begin(), rows.end(), [&](const auto* row) { return row->IapId == productId; });
        // A product named by both the catalogue and the gift list is reported once.
        if (!hasRow && std::find(missing.begin(), missing.end(), productId) == missing.end())
            missing.push_back(productId);
    }
    return missing;
}

void IAPManager::OnCreate()
{
    for (const std::string& productId : ProductsWithoutRow())
        Engine::Log::Error("IAPManager: product {} has no gift-pack row and cannot be sold", productId);
    // The handlers capture nothing and look the manager up when they run, so a late report neither
    // reaches a destroyed manager nor makes a new one.
    if (Corvane::IStoreHandler* store = Store())
        store->Init({
            [](const std::string& storeId) {
                if (IAPManager* manager = Existing())
                    manager->OnPurchaseSucc(storeId);
            },
            [](const std::string& storeId) {
                if (IAPManager* manager = Existing())
                    manager->OnPurchaseCancelled(storeId);
            },
        });
}

void IAPManager::Refuse(const std::string& productId, const char* reason, const char* term)
{
    Engine::Log::Warning("IAPManager: {} not requested: {}", productId, reason);
    if (refusalNotice)
        refusalNotice(term);
}

// The checks come before any member is written, so a refusal leaves another page's open request
// and its callback untouched.
bool IAPManager::Purchase(const std::string& productId, SuccessCallback onSuccess)
{
    if (IsPending())
    {
        Refuse(productId, "another purchase is still open", "Store_Refused_Pending");
        return false;
    }
    if (Corvane::RecordHooks::Novice().IsNovice())
    {
        Refuse(productId, "the tutorial is running", "Store_Refused_Tutorial");
        return false;
    }
    if (Corvane::RecordManager::Data().GetGiftPackBuyCountLeft(productId) <= 0)
    {
        Refuse(productId, "none left to buy", "Store_Refused_SoldOut");
        return false;
    }
    const std::string storeId = StoreIdOf(productId);
    Corvane::IStoreHandler* store = storeId.empty() ? nullptr : Store();
    if (store == nullptr)
    {
        Refuse(productId, "the store does not sell it", "Store_Refused_Unavailable");
        return false;
    }
    // Held before the store is asked: a store that completes at once finds its caller.
    pendingProductId = productId;
    succCallback = std::move(onSuccess);
    // A store that completes at once has already run OnPurchaseSucc by the time this returns, so a
    // true answer does not mean that the request is still pending.
    if (!store->Request(storeId))
    {
        // Without this undo IsPending would stay true and later purchases would be refused.
        pendingProductId.clear();
        succCallback = nullptr;
        Refuse(productId, "the store turned it down", "Store_Refused_Pending");
        return false;
    }
    return true;
}

void IAPManager::OnPurchaseCancelled(const std::string& storeId)
{
    Engine::Log::Info(" IAPManager OnPurchaseCancelled : {} ", storeId);
    // A cancel report for some other product must not drop the open request, so the pending
    // product's store id is compared first.
    if (IsPending() && StoreIdOf(pendingProductId) == storeId)
    {
        pendingProductId.clear();
        succCallback = nullptr;
    }
}

// The three named products do not read the reward list of their row; OnPurchaseSucc still needs
// that row to count the purchase.
void IAPManager::Grant(const std::string& productId)
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    if (productId == NoAdsProduct)
        record.isNoAds = true;
    else if (productId == FundProduct)
        record.isFundUnlock = true;
    else if (productId == SeasonPassProduct)
    {
        if (SeasonPassManager* pass = SeasonPassManager::Instance())
            pass->BuyPaidPass();
    }
    else
        OnGiftPackReward(productId);
}

void IAPManager::OnPurchaseSucc(const std::string& storeId)
{
    Engine::Log::Info(" IAPManager OnPurchaseSucc : {} ", storeId);
    // The store knows only its own ids, so the catalogue is searched in reverse. An id it does not
    // know ends the report with nothing granted and the open request left as it is.
    const std::string productId = Corvane::AppConfig::Instance() != nullptr
                                      ? Corvane::AppConfig::Instance()->GetIdbySKU(storeId)
                                      : std::string();
    if (productId.empty())
    {
        Engine::Log::Error(" OnPurchaseSucc Error! ");
        return;
    }
    Engine::Log::Info(" IAPManager OnPurchaseSucc id : {} ", productId);
    // Only the report of the open request reaches its page.
    SuccessCallback callback;
    if (IsPending() && pendingProductId == productId)
    {
        // The request is closed before the callback runs, so the callback can itself start a new
        // purchase. The explicit null is needed because a moved-from std::function is in an
        // unspecified state.
        callback = std::move(succCallback);
        succCallback = nullptr;
        pendingProductId.clear();
    }
    if (TableExtensions::GetByIapId(TableManager::TbGiftPack(), productId) == nullptr)
    {
        // Without a row nothing can be counted, so nothing is granted or reported either.
        Engine::Log::Error("IAPManager: {} has no gift-pack row; nothing granted", productId);
        return;
    }
    // The order matters: the callback and the broadcast's listeners find the product granted and
    // counted, and the save comes last so that it also holds what they change. A report without an
    // open request runs the same steps, just without a callback.
    Grant(productId);
    Corvane::RecordManager::Data().SubGiftPackBuyCount(productId);
    if (callback)
        callback(productId);
    Corvane::Messenger::Broadcast<std::string>(GameEvent::ON_PURCHASE_SUCC, productId);
    if (Corvane::RecordManager* saver = Corvane::RecordManager::Existing())
        saver->ForceSave();
}

// Ask before the purchase is granted: afterwards the assistants just bought count as owned too. A
// pack naming two assistants worth 100 and 200 diamonds, of which only the second is owned, gives
// 200.
std::int32_t IAPManager::OwnedAssistantDiamonds(const std::string& productId)
{
    const auto* row = TableExtensions::GetByIapId(TableManager::TbGiftPack(), productId);
    if (row == nullptr)
        return 0;
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    std::int32_t sum = 0;
    for (const auto& entry : row->Rewards)
    {
        // Kind and id are truncated as in OnGiftPackReward, so both read an entry the same way.
        if (Truncated(entry.x) != static_cast<std::int32_t>(GiftPackRewardType::Assistant))
            continue;
        const std::int32_t id = Truncated(entry.y);
        if (const auto* assistant = FindAssistant(id); assistant != nullptr && record.HasAssistant(id))
            sum += assistant->Diamond;
    }
    return sum;
}

void IAPManager::OnGiftPackReward(const std::string& productId)
{
    const auto* row = TableExtensions::GetByIapId(TableManager::TbGiftPack(), productId);
    if (row == nullptr || row->Rewards.empty())
        return;
    // Only this product lists its movies in MoviesPackDataList. The list is emptied first so that
    // it holds this purchase alone; other packs with movies leave it as it was.
    const bool moviesPack = productId == MoviesPackProduct;
    MoviesManager* movies = moviesPack ? MoviesManager::Instance() : nullptr;
    if (movies != nullptr)
        movies->MoviesPackDataList.clear();
    for (const auto& entry : row->Rewards)
        GrantEntry(productId, Truncated(entry.x), Truncated(entry.y), moviesPack);
}

} // namespace Lumora
