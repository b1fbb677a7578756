#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine
{

// A Java hash map as the bridge builds it: entries put one by one, in the order given.
struct BridgeMap
{
    std::vector<std::pair<std::string, std::string>> entries;
    friend bool operator==(const BridgeMap&, const BridgeMap&) = default;
};

// One argument or result of a static call: null, a Java boolean, a boxed integer, a string or a map.
using BridgeValue = std::variant<std::nullptr_t, bool, std::int32_t, std::string, BridgeMap>;

struct BridgeCall
{
    std::string className;
    std::string method;
    std::vector<BridgeValue> arguments;
};

// The bridge to the Android activity: static calls on a Java class by class, method and arguments,
// and messages from the Java side to a named object. A desktop build has no Java side; there an
// answerer, when one is registered, stands in for it, and tests deliver the messages themselves.
// Main thread only.
class ActivityBridge
{
public:
    using Answerer = std::function<BridgeValue(const BridgeCall&)>;
    using Receiver = std::function<void(std::string_view method, std::string_view argument)>;

    // The stand-in for the Java side; an empty answerer removes it.
    static void SetDesktopAnswerer(Answerer answerer);
    // Whether calls on the class can be made: only when something answers them.
    static bool BindClass(std::string_view className);

    // Logs the call and hands it to the Java side; a null result when nothing answers.
    static BridgeValue CallStatic(std::string_view className, std::string_view method,
                                  std::vector<BridgeValue> arguments = {});
    // A Java boolean or integer result; false or 0 for any other answer.
    static bool CallStaticBool(std::string_view className, std::string_view method,
                               std::vector<BridgeValue> arguments = {});
    static std::int32_t CallStaticInt(std::string_view className, std::string_view method,
                                      std::vector<BridgeValue> arguments = {});

    // The object that takes the messages sent to `objectName`; one per name, the latest wins.
    static void SetReceiver(std::string objectName, Receiver receiver);
    static void RemoveReceiver(std::string_view objectName);
    // Delivers a message from the Java side; false (with a log line) when no object has that name.
    static bool SendMessage(std::string_view objectName, std::string_view method, std::string_view argument);

    // The call's text as the log shows it: Class.Method("text", 3, true, {k=v}).
    static std::string Describe(const BridgeCall& call);
};

} // namespace Engine
