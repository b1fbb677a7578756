/*
 * Carries calls out and messages in through function objects kept in one static state. An outgoing
 * call is packed into a BridgeCall, logged and given to the answerer, and the typed variants then
 * unpack its result. An incoming message is matched by object name to a receiver, which runs
 * before SendMessage returns.
 */
#include "engine/bridge/ActivityBridge.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine
{

namespace
{

struct BridgeState
{
    ActivityBridge::Answerer answerer;
    std::map<std::string, ActivityBridge::Receiver, std::less<>> receivers;
};

// Built on first use, so a registration made while another file's statics are being set up still
// finds it.
BridgeState& State()
{
    static BridgeState state;
    return state;
}

// std::visit picks the overload for the type held. Strings are quoted so that the text "3" can be
// told from the integer 3; map entries are written bare.
std::string DescribeValue(const BridgeValue& value)
{
    struct Writer
    {
        std::string operator()(std::nullptr_t) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(const std::string& s) const { return fmt::format("\"{}\"", s); }
        std::string operator()(const BridgeMap& map) const
        {
            std::string text = "{";
            for (std::size_t i = 0; i < map.entries.size(); ++i)
                text += fmt::format("{}{}={}", i == 0 ? "" : ", ", map.entries[i].first, map.entries[i].second);
            return text + "}";
        }
    };
    return std::visit(Writer{}, value);
}

} // namespace

void ActivityBridge::SetDesktopAnswerer(Answerer answerer) { State().answerer = std::move(answerer); }

bool ActivityBridge::BindClass(std::string_view className)
{
    // One answerer serves whatever class is named, so the name matters only to the log line.
    bool bound = static_cast<bool>(State().answerer);
    if (!bound)
        Log::Info("ActivityBridge: no Java side for {}", className);
    return bound;
}

std::string ActivityBridge::Describe(const BridgeCall& call)
{
    std::string arguments;
    for (std::size_t i = 0; i < call.arguments.size(); ++i)
        arguments += (i == 0 ? "" : ", ") + DescribeValue(call.arguments[i]);
    return fmt::format("{}.{}({})", call.className, call.method, arguments);
}

BridgeValue ActivityBridge::CallStatic(std::string_view className, std::string_view method,
                                       std::vector<BridgeValue> arguments)
{
    BridgeCall call{std::string(className), std::string(method), std::move(arguments)};
    // Logged before the answerer is looked up, so a call that nothing answers still leaves its
    // line.
    Log::Info("ActivityBridge: {}", Describe(call));
    // Copied first: an answerer may replace itself while it answers.
    Answerer answerer = State().answerer;
    return answerer ? answerer(call) : BridgeValue{nullptr};
}

bool ActivityBridge::CallStaticBool(std::string_view className, std::string_view method,
                                    std::vector<BridgeValue> arguments)
{
    BridgeValue result = CallStatic(className, method, std::move(arguments));
    // Only a held boolean counts and nothing is converted: an integer 1 gives false here.
    const bool* value = std::get_if<bool>(&result);
    return value != nullptr && *value;
}

std::int32_t ActivityBridge::CallStaticInt(std::string_view className, std::string_view method,
                                           std::vector<BridgeValue> arguments)
{
    BridgeValue result = CallStatic(className, method, std::move(arguments));
    // The same strictness: a boolean true gives 0.
    const std::int32_t* value = std::get_if<std::int32_t>(&result);
    return value != nullptr ? *value : 0;
}

void ActivityBridge::SetReceiver(std::string objectName, Receiver receiver)
{
    // An empty receiver may be stored under a name, but SendMessage treats it as missing.
    State().receivers[std::move(objectName)] = std::move(receiver);
}

void ActivityBridge::RemoveReceiver(std::string_view objectName)
{
    auto& receivers = State().receivers;
    // The map's transparent comparison lets find take the view without building a string; the
    // erase then goes by iterator.
    if (auto it = receivers.find(objectName); it != receivers.end())
        receivers.erase(it);
}

bool ActivityBridge::SendMessage(std::string_view objectName, std::string_view method, std::string_view argument)
{
    auto& receivers = State().receivers;
    auto it = receivers.find(objectName);
    if (it == receivers.end() || !it->second)
    {
        Log::Warning("ActivityBridge: message {} for a missing object {}", method, objectName);
        return false;
    }
    // Run from a copy, because a receiver may remove or replace itself while handling the message,
    // which would destroy the function object being executed.
    Receiver receiver = it->second;
    receiver(method, argument);
    return true;
}

} // namespace Engine
