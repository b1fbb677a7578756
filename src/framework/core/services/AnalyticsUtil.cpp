#include "framework/core/services/AnalyticsUtil.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <vector>

#include "framework/core/AppConfig.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Messenger.h"
#include "framework/core/services/AnalyticsManager.h"
#include "framework/core/services/AppManager.h"

namespace Corvane
{
namespace
{

struct AnalyticsUtilState
{
    std::shared_ptr<AnalyticsGameState> game;
    // One shared map for every user-property call, as the analytics SDK expects one pair a call.
    AnalyticsParams map;
    std::int32_t cashCounter = 0;
    std::int32_t cashPool = 0;
    std::vector<ListenerToken> listeners;
};

AnalyticsUtilState& State()
{
    static AnalyticsUtilState state;
    return state;
}

std::string Number(std::int64_t value)
{
    return std::to_string(value);
}

bool IsBatchedCashSource(std::string_view reason)
{
    return reason == "obtain_cash_tip" || reason == "obtain_cash_transaction" || reason == "obtain_cash_ticket";
}

template <typename Send>
void SendUserProperty(std::string_view key, std::string_view value, Send send)
{
    AnalyticsParams& map = State().map;
    map.clear();
    map[std::string(key)] = std::string(value);
    send(&map);
}

} // namespace

void AnalyticsUtil::Init()
{
    AnalyticsManager::AddAdShowListener(OnAdShowSucc);
    AnalyticsManager::AddAdClickListener(OnAdClicked);
}

void AnalyticsUtil::SetGameState(std::shared_ptr<AnalyticsGameState> state)
{
    State().game = std::move(state);
}

void AnalyticsUtil::ResetForTests()
{
    AnalyticsUtilState& state = State();
    state.game.reset();
    state.cashCounter = 0;
    state.cashPool = 0;
    state.listeners.clear();
}

std::string AnalyticsUtil::GetIsDebugString()
{
    return BuildConfig::IsDebug() ? "debug" : "online";
}

void AnalyticsUtil::AddOvyBaseParams(AnalyticsParams& params)
{
    AnalyticsGameState* game = State().game.get();
    params["map_id"] = "1";
    params["rank"] = Number(game ? game->Rank() : 0);
    params["last_cash"] = Number(game ? game->Cash() : 0);
    params["last_gem"] = Number(game ? game->Diamonds() : 0);
    params["isdebug"] = GetIsDebugString();
}

void AnalyticsUtil::OVYUserSet(std::string_view key, std::string_view value)
{
    SendUserProperty(key, value, AnalyticsManager::OVYUserSet);
}

void AnalyticsUtil::OVYUserSetOnce(std::string_view key, std::string_view value)
{
    SendUserProperty(key, value, AnalyticsManager::OVYUserSetOnce);
}

void AnalyticsUtil::OVYUserAdd(std::string_view key, std::string_view value)
{
    SendUserProperty(key, value, AnalyticsManager::OVYUserAdd);
}

void AnalyticsUtil::OnGameStart()
{
    AnalyticsUtilState& state = State();
    AnalyticsGameState* game = state.game.get();
    if (game == nullptr)
        return;
    state.listeners.push_back(Messenger::AddListener<int>("OnDiamondUpdate", [](int balance) { DiamondUpdate(balance); }));
    OVYUserSet("last_cash", Number(game->Cash()));
    const AppConfig* app = AppConfig::Instance();
    OVYUserSet("last_version", app ? app->Version : std::string());
    OVYUserSet("isdebug", GetIsDebugString());
    if (game->GetCounter("InitDiamondAnalytic") == 0)
    {
        game->SetCounter("InitDiamondAnalytic", 1);
        OvyDiamondGet(game->InitDiamondCount(), "init", "");
    }
    OVYUserSetOnce("first_loading_times", Number(AppManager::GetSecondsFromStart()));
}

void AnalyticsUtil::OnAppPause(bool paused)
{
    AnalyticsGameState* game = State().game.get();
    if (!paused || game == nullptr)
        return;
    OVYUserSetOnce("first_exist_rank", Number(game->Rank()));
    OVYUserSet("last_cash", Number(game->Cash()));
}

void AnalyticsUtil::OvyCashGet(std::int32_t amount, std::string_view reason)
{
    AnalyticsUtilState& state = State();
    if (!IsBatchedCashSource(reason))
    {
        OVYUserAdd("total_get_cash", Number(amount));
        return;
    }
    state.cashCounter += 1;
    // The pool is a report, not money: saturate rather than wrap on a long run of large sales.
    std::int64_t pooled = static_cast<std::int64_t>(state.cashPool) + amount;
    state.cashPool = static_cast<std::int32_t>(std::clamp<std::int64_t>(pooled, INT32_MIN, INT32_MAX));
    if (state.cashCounter >= CashBatchSize)
    {
        OVYUserAdd("total_get_cash", Number(state.cashPool));
        state.cashCounter = 0;
        state.cashPool = 0;
    }
}

void AnalyticsUtil::OvyDiamondGet(std::int32_t amount, std::string_view source, std::string_view productId)
{
    AnalyticsGameState* game = State().game.get();
    std::int32_t diamonds = game ? game->Diamonds() : 0;
    AnalyticsParams params;
    params["map_id"] = "1";
    params["rank"] = Number(game ? game->Rank() : 0);
    params["isdebug"] = GetIsDebugString();
    params["res_source"] = std::string(source);
    params["obtained_amount"] = Number(amount);
    params["last_amount"] = Number(static_cast<std::int64_t>(diamonds) - amount);
    params["new_amount"] = Number(diamonds);
    if (const AppConfig* app = AppConfig::Instance())
    {
        std::string description = app->GetIAPDesc(productId);
        if (!description.empty())
            params["purchase_id"] = description;
    }
    AnalyticsManager::OVYEvent("diamondget", &params);
}

void AnalyticsUtil::OnKeyChange(std::int32_t keyType, std::int32_t)
{
    AnalyticsGameState* game = State().game.get();
    if (game == nullptr)
        return;
    static constexpr std::string_view properties[] = {"last_commen_key", "last_rare_key", "last_epic_key"};
    if (keyType < 0 || keyType >= static_cast<std::int32_t>(std::size(properties)))
        return;
    OVYUserSet(properties[keyType], Number(game->KeyCount(keyType)));
}

void AnalyticsUtil::OnShopEnter(std::string_view enterPath)
{
    AnalyticsParams params;
    params["enter_path"] = std::string(enterPath);
    AddOvyBaseParams(params);
    AnalyticsManager::OVYEvent("shopenter", &params);
}

void AnalyticsUtil::DiamondUpdate(std::int32_t)
{
    if (AnalyticsGameState* game = State().game.get())
        OVYUserSet("last_gem", Number(game->Diamonds()));
}

// Rewarded-video reports belong to the game's ad layer, which reports its own placements.
void AnalyticsUtil::OnAdShowSucc(const std::string&, const std::string&, const std::string&) {}
void AnalyticsUtil::OnAdClicked(const std::string&, const std::string&, const std::string&) {}

} // namespace Corvane
