/*
 * Implements a string-keyed message bus: a table maps each name to an ordered list of slots
 * sharing one handler type. Adding a listener makes a slot, lists it and wraps it in a token; a
 * broadcast copies the list and calls the slots that are still alive. A slot leaves the list
 * through explicit removal or through its token's Reset, and just the latter also marks it dead.
 */
#include "framework/core/Messenger.h"

#include "framework/core/TypeName.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include <fmt/format.h>

namespace Corvane
{

namespace
{

// All handlers in an entry have the signature in type; broadcasts rely on this when they cast the
// erased handler back.
struct Entry
{
    std::type_index type;
    std::vector<std::shared_ptr<MessengerInternal::Slot>> handlers;
};

std::map<std::string, Entry, std::less<>>& EventTable()
{
    // Never destroyed: listener tokens held by other statics detach from it while the program
    // ends, in whatever order those statics go.
    static auto* table = new std::map<std::string, Entry, std::less<>>();
    return *table;
}

// Readable names for the error texts; NameOfType falls back to the demangled name for a type that
// was not registered.
std::unordered_map<std::type_index, std::string>& TypeNames()
{
    static std::unordered_map<std::type_index, std::string> names{
        {std::type_index(typeid(Callback)), "Callback"},
    };
    return names;
}

const std::type_index kNoArgument = std::type_index(typeid(Callback));

} // namespace

void MessengerInternal::RegisterTypeName(std::type_index type, std::string name)
{
    TypeNames().try_emplace(type, std::move(name));
}

std::string MessengerInternal::NameOfType(std::type_index type)
{
    auto& names = TypeNames();
    if (auto it = names.find(type); it != names.end())
        return it->second;
    return DemangledName(type.name());
}

void MessengerInternal::AddListener(const std::shared_ptr<Slot>& slot, std::string_view handlerTypeName)
{
    auto& table = EventTable();
    auto it = table.find(slot->name);
    if (it == table.end())
        it = table.emplace(slot->name, Entry{slot->type, {}}).first;
    Entry& entry = it->second;
    // An entry whose handlers are all gone no longer binds its name to a type: after the last
    // Callback token dies, an int listener may take the name, and the assignment below retypes the
    // entry.
    if (!entry.handlers.empty() && entry.type != slot->type)
    {
        throw ListenerException(fmt::format(
            "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have "
            "type {1} and listener being added has type {2}",
            slot->name, NameOfType(entry.type), handlerTypeName));
    }
    entry.type = slot->type;
    entry.handlers.push_back(slot);
    slot->listed = true;
}

void MessengerInternal::RemoveListener(std::string_view name, const std::shared_ptr<Slot>& slot,
                                       std::type_index type, std::string_view handlerTypeName)
{
    auto& table = EventTable();
    auto it = table.find(name);
    if (it == table.end())
    {
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type {0} but Messenger doesn't know about this event type.", name));
    }
    Entry& entry = it->second;
    if (entry.handlers.empty())
    {
        throw ListenerException(
            fmt::format("Attempting to remove listener with for event type {0} but current listener is null.", name));
    }
    if (entry.type != type)
    {
        throw ListenerException(fmt::format(
            "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have "
            "type {1} and listener being removed has type {2}",
            name, NameOfType(entry.type), handlerTypeName));
    }
    // An empty token, or one listed under another name, removes nothing here and raises no error
    // once the type has matched.
    if (slot)
    {
        auto found = std::find(entry.handlers.rbegin(), entry.handlers.rend(), slot);
        if (found != entry.handlers.rend())
        {
            // std::next before base() gives a forward iterator to the same element: with A, B, C
            // and found at B, found.base() is C but std::next(found).base() is B.
            entry.handlers.erase(std::next(found).base());
            slot->listed = false;
        }
    }
    if (entry.handlers.empty())
        table.erase(it);
}

void MessengerInternal::Detach(const std::shared_ptr<Slot>& slot)
{
    // Marked dead before the listed check, because a slot already taken off by RemoveListener may
    // still sit in a running broadcast's snapshot.
    slot->alive = false;
    if (!slot->listed)
        return;
    slot->listed = false;
    auto& table = EventTable();
    auto it = table.find(slot->name);
    if (it == table.end())
        return;
    auto& handlers = it->second.handlers;
    handlers.erase(std::remove(handlers.begin(), handlers.end(), slot), handlers.end());
    // A handler with an argument that goes away counts as removed; handlers without argument have
    // no removal, so their name keeps its entry (and its signature) for the run.
    if (handlers.empty() && slot->type != kNoArgument)
        table.erase(it);
}

MessengerInternal::Snapshot MessengerInternal::GetInvocationList(std::string_view name, std::type_index type,
                                                                 MessengerMode mode)
{
    auto& table = EventTable();
    auto it = table.find(name);
    if (it == table.end())
    {
        if (mode == MessengerMode::REQUIRE_LISTENER)
            throw BroadcastException(fmt::format("Broadcasting message {0} but no listener found.", name));
        return {};
    }
    const Entry& entry = it->second;
    // Comes before the type check, so a name with an emptied entry takes a broadcast of any type
    // quietly, even with REQUIRE_LISTENER.
    if (entry.handlers.empty())
        return {};
    if (entry.type != type)
    {
        throw BroadcastException(fmt::format(
            "Broadcasting message {0} but listeners have a different signature than the broadcaster.", name));
    }
    // A copy, so handlers may add or remove listeners during the broadcast; one added meanwhile is
    // first called by a later broadcast.
    return entry.handlers;
}

bool MessengerInternal::HasEntry(std::string_view name)
{
    return EventTable().find(name) != EventTable().end();
}

std::size_t MessengerInternal::ListenerCount(std::string_view name)
{
    auto it = EventTable().find(name);
    return it == EventTable().end() ? 0 : it->second.handlers.size();
}

void ListenerToken::Reset()
{
    if (!slot_)
        return;
    MessengerInternal::Detach(slot_);
    slot_.reset();
}

bool ListenerToken::IsSubscribed() const
{
    return slot_ && slot_->listed;
}

std::shared_ptr<MessengerInternal::Slot> Messenger::MakeSlot(std::string_view name, std::type_index type,
                                                             std::shared_ptr<void> handler)
{
    // Starts alive but unlisted; MessengerInternal::AddListener sets listed once the slot is in
    // the table, so a refused slot never counts as subscribed.
    return std::make_shared<MessengerInternal::Slot>(
        MessengerInternal::Slot{std::string(name), type, std::move(handler), true, false});
}

ListenerToken Messenger::AddListener(std::string_view name, Callback handler)
{
    auto slot = MakeSlot(name, kNoArgument, std::make_shared<Callback>(std::move(handler)));
    MessengerInternal::AddListener(slot, "Callback");
    return ListenerToken(std::move(slot));
}

void Messenger::Broadcast(std::string_view name, MessengerMode mode)
{
    // The snapshot shares ownership of the slots, so a handler that resets its own token isn't
    // destroyed while it runs.
    MessengerInternal::Snapshot snapshot = MessengerInternal::GetInvocationList(name, kNoArgument, mode);
    for (const auto& slot : snapshot)
    {
        if (slot->alive)
            (*static_cast<Callback*>(slot->handler.get()))();
    }
}

} // namespace Corvane
