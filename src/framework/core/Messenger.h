#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/vec2.hpp>

namespace Corvane
{

enum class MessengerMode
{
    DONT_REQUIRE_LISTENER = 0,
    REQUIRE_LISTENER = 1,
};

// The pair-of-integers argument ("FlyCash": x icons, y cash).
using Vector2Int = glm::ivec2;

// A handler without argument, and one per argument type.
using Callback = std::function<void()>;
template <typename T>
using CallbackOf = std::function<void(T)>;

class ListenerToken;

// The global string-keyed bus behind both faces of Messenger. Only the main thread uses it.
class MessengerInternal
{
public:
    class ListenerException : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };
    class BroadcastException : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr MessengerMode DEFAULT_MODE = MessengerMode::DONT_REQUIRE_LISTENER;

    // One subscription. `alive` drops to false when its token goes away, so a snapshot taken
    // before that never calls into a listener that no longer exists.
    struct Slot
    {
        std::string name;
        std::type_index type;
        std::shared_ptr<void> handler; // the CallbackOf<T> or Callback, erased
        bool alive = true;  // false once the token is gone: never call it again
        bool listed = true; // still in its name's handler list
    };
    using Snapshot = std::vector<std::shared_ptr<Slot>>;

    static void AddListener(const std::shared_ptr<Slot>& slot, std::string_view handlerTypeName);
    static void RemoveListener(std::string_view name, const std::shared_ptr<Slot>& slot,
                               std::type_index type, std::string_view handlerTypeName);
    static Snapshot GetInvocationList(std::string_view name, std::type_index type, MessengerMode mode);

    // Handler type names as they appear in the error texts.
    template <typename T>
    static std::string TypeName();

    // For tests and the debug console: whether the table holds an entry for the name.
    static bool HasEntry(std::string_view name);
    static std::size_t ListenerCount(std::string_view name);

private:
    friend class ListenerToken;
    static void Detach(const std::shared_ptr<Slot>& slot);
    static std::string NameOfType(std::type_index type);
    static void RegisterTypeName(std::type_index type, std::string name);
};

// Owns one subscription. Destroying (or resetting) the token unsubscribes the handler, also in
// the middle of a broadcast: an object that holds its tokens as members is never called after it
// has gone. Handlers without argument have no explicit removal; their token is their lifetime.
class ListenerToken
{
public:
    ListenerToken() = default;
    ~ListenerToken() { Reset(); }
    ListenerToken(ListenerToken&& other) noexcept : slot_(std::move(other.slot_)) {}
    ListenerToken& operator=(ListenerToken&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    ListenerToken(const ListenerToken&) = delete;
    ListenerToken& operator=(const ListenerToken&) = delete;

    void Reset();
    bool IsSubscribed() const;

private:
    friend class Messenger;
    explicit ListenerToken(std::shared_ptr<MessengerInternal::Slot> slot) : slot_(std::move(slot)) {}
    std::shared_ptr<MessengerInternal::Slot> slot_;
};

// The bus faces: without argument (Callback) and with one argument of type T (CallbackOf<T>).
// The argument type is always named at the call, so a broadcast cannot drift to another type by
// accident: Messenger::Broadcast<int>("OnCashUpdate", cash).
class Messenger
{
public:
    [[nodiscard]] static ListenerToken AddListener(std::string_view name, Callback handler);
    static void Broadcast(std::string_view name, MessengerMode mode = MessengerInternal::DEFAULT_MODE);

    template <typename T>
    [[nodiscard]] static ListenerToken AddListener(std::string_view name, CallbackOf<T> handler)
    {
        auto slot = MakeSlot(name, std::type_index(typeid(CallbackOf<T>)),
                             std::make_shared<CallbackOf<T>>(std::move(handler)));
        MessengerInternal::AddListener(slot, MessengerInternal::TypeName<T>());
        return ListenerToken(std::move(slot));
    }

    // Takes the token's handler off the name's list. A broadcast already under way still calls
    // it, unless the token itself is destroyed meanwhile.
    template <typename T>
    static void RemoveListener(std::string_view name, ListenerToken& token)
    {
        MessengerInternal::RemoveListener(name, token.slot_, std::type_index(typeid(CallbackOf<T>)),
                                          MessengerInternal::TypeName<T>());
    }

    template <typename T>
    static void Broadcast(std::string_view name, std::type_identity_t<T> arg,
                          MessengerMode mode = MessengerInternal::DEFAULT_MODE)
    {
        MessengerInternal::Snapshot snapshot =
            MessengerInternal::GetInvocationList(name, std::type_index(typeid(CallbackOf<T>)), mode);
        for (const auto& slot : snapshot)
        {
            if (slot->alive)
                (*static_cast<CallbackOf<T>*>(slot->handler.get()))(arg);
        }
    }

private:
    static std::shared_ptr<MessengerInternal::Slot> MakeSlot(std::string_view name, std::type_index type,
                                                             std::shared_ptr<void> handler);
};

template <typename T>
std::string MessengerInternal::TypeName()
{
    std::string name;
    if constexpr (std::is_same_v<T, int>)
        name = "Callback<int>";
    else if constexpr (std::is_same_v<T, bool>)
        name = "Callback<bool>";
    else if constexpr (std::is_same_v<T, std::string>)
        name = "Callback<string>";
    else if constexpr (std::is_same_v<T, Vector2Int>)
        name = "Callback<Vector2Int>";
    else
        name = "Callback<" + NameOfType(std::type_index(typeid(T))) + ">";
    RegisterTypeName(std::type_index(typeid(CallbackOf<T>)), name);
    return name;
}

} // namespace Corvane
