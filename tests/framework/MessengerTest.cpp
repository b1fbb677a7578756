/*
 * Pins down the rules of the static event bus. Listeners subscribe under an event name with an
 * argument type, a broadcast runs them in turn, and a token holds each subscription and ends it
 * when destroyed. The first listener fixes the name's signature, and calls with another type throw
 * until the name is dropped. Names come from Unique so that tests do not meet each other's
 * listeners, and ErrorText turns a thrown error into text to compare.
 */
#include "framework/core/Messenger.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Corvane::ListenerToken;
using Corvane::Messenger;
using Corvane::MessengerInternal;
using Corvane::MessengerMode;

namespace
{

// Every test uses its own event names: the bus is global and lives for the run.
std::string Unique(const std::string& base)
{
    // The count is shared by all bases and not reset, so the same base asked for twice, or a test
    // repeated in one process, gets a new name: "Nobody#1", then perhaps "Nobody#2".
    static int counter = 0;
    return base + "#" + std::to_string(++counter);
}

// Turns an exception derived from std::exception into its message; anything else passes through.
// The fixed text at the end makes a missing throw show up as an ordinary mismatch.
template <typename F>
std::string ErrorText(F action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    return "(no error)";
}

TEST(Messenger, BroadcastWithoutListenersDependsOnMode)
{
    std::string name = Unique("Nobody");
    // With no mode given, a broadcast that nobody hears is no error, with or without an argument.
    // REQUIRE_LISTENER turns the same call into an exception.
    EXPECT_NO_THROW(Messenger::Broadcast(name));
    EXPECT_NO_THROW(Messenger::Broadcast<int>(name, 3));
    EXPECT_THROW(Messenger::Broadcast(name, MessengerMode::REQUIRE_LISTENER), MessengerInternal::BroadcastException);
    EXPECT_EQ(ErrorText([&] { Messenger::Broadcast<int>(name, 3, MessengerMode::REQUIRE_LISTENER); }),
              "Broadcasting message " + name + " but no listener found.");
}

TEST(Messenger, CallsListenersInSubscriptionOrderWithTheArgument)
{
    std::string name = Unique("OnCashUpdate");
    std::vector<std::string> calls;
    // The tokens are kept in named locals because a discarded token would end its subscription
    // before the broadcast.
    ListenerToken a = Messenger::AddListener<int>(name, [&](int v) { calls.push_back("A" + std::to_string(v)); });
    ListenerToken b = Messenger::AddListener<int>(name, [&](int v) { calls.push_back("B" + std::to_string(v)); });
    ListenerToken c = Messenger::AddListener<int>(name, [&](int v) { calls.push_back("C" + std::to_string(v)); });
    Messenger::Broadcast<int>(name, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"A7", "B7", "C7"}));
}

TEST(Messenger, AnErrorInAHandlerStopsTheBroadcastAndReachesTheCaller)
{
    std::string name = Unique("OnMovieInfoFresh");
    std::vector<char> calls;
    ListenerToken a = Messenger::AddListener(name, [&] { calls.push_back('A'); });
    ListenerToken b = Messenger::AddListener(name, [&] {
        calls.push_back('B');
        throw std::runtime_error("B failed");
    });
    ListenerToken c = Messenger::AddListener(name, [&] { calls.push_back('C'); });
    // The exception leaves Broadcast at once: C is not reached, and A's work stands.
    EXPECT_THROW(Messenger::Broadcast(name), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<char>{'A', 'B'}));
}

TEST(Messenger, SignatureErrorsNameTheEventAndBothTypes)
{
    std::string name = Unique("OnDiamondUpdate");
    std::vector<int> received;
    // Fixes the name's signature as Callback<int>, which each case below then contradicts.
    ListenerToken intListener = Messenger::AddListener<int>(name, [&](int v) { received.push_back(v); });

    struct Case
    {
        const char* what;
        std::function<void()> action;
        std::string text;
    };
    std::vector<Case> cases{
        {"add bool to int listeners", [&] { ListenerToken t = Messenger::AddListener<bool>(name, [](bool) {}); },
         "Attempting to add listener with inconsistent signature for event type " + name +
             ". Current listeners have type Callback<int> and listener being added has type Callback<bool>"},
        {"add no-argument to int listeners", [&] { ListenerToken t = Messenger::AddListener(name, [] {}); },
         "Attempting to add listener with inconsistent signature for event type " + name +
             ". Current listeners have type Callback<int> and listener being added has type Callback"},
        {"broadcast without argument", [&] { Messenger::Broadcast(name); },
         "Broadcasting message " + name + " but listeners have a different signature than the broadcaster."},
        {"broadcast a text", [&] { Messenger::Broadcast<std::string>(name, "Cash"); },
         "Broadcasting message " + name + " but listeners have a different signature than the broadcaster."},
        {"remove a bool listener",
         [&] {
             // An empty token is enough here, because the type mismatch is reported whatever the
             // token holds.
             ListenerToken none;
             Messenger::RemoveListener<bool>(name, none);
         },
         "Attempting to remove listener with inconsistent signature for event type " + name +
             ". Current listeners have type Callback<int> and listener being removed has type Callback<bool>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorText(c.action), c.text) << c.what;

    // None of the failures changed the name's handlers.
    Messenger::Broadcast<int>(name, 5);
    // A single 5 shows both that the int listener survived and that none of the mismatched
    // broadcasts reached it.
    EXPECT_EQ(received, std::vector<int>{5});
}

TEST(Messenger, RemovalErrorsForUnknownNames)
{
    // The token is empty and the name unknown; the error is about the name and differs from the
    // one for a wrong type.
    ListenerToken none;
    std::string unknown = Unique("NeverAdded");
    EXPECT_EQ(ErrorText([&] { Messenger::RemoveListener<int>(unknown, none); }),
              "Attempting to remove listener for type " + unknown +
                  " but Messenger doesn't know about this event type.");
}

TEST(Messenger, RemovingTheLastHandlerDropsTheNameSoAnotherTypeMayFollow)
{
    std::string name = Unique("OnFlyDone");
    ListenerToken text = Messenger::AddListener<std::string>(name, [](std::string) {});
    Messenger::RemoveListener<std::string>(name, text);
    // The entry goes with its last handler and takes the string signature along. If it stayed,
    // adding the bool listener below would throw the inconsistent signature error.
    EXPECT_FALSE(MessengerInternal::HasEntry(name));
    EXPECT_THROW(Messenger::Broadcast<std::string>(name, "Cash", MessengerMode::REQUIRE_LISTENER),
                 MessengerInternal::BroadcastException);

    bool called = false;
    ListenerToken flag = Messenger::AddListener<bool>(name, [&](bool v) { called = v; });
    Messenger::Broadcast<bool>(name, true);
    EXPECT_TRUE(called);
}

TEST(Messenger, TheSameHandlerAddedTwiceRunsTwiceAndOneRemovalLeavesOne)
{
    std::string name = Unique("OnPopBar");
    int calls = 0;
    auto handler = [&](int) { ++calls; };
    // The same handler makes two separate subscriptions, told apart by their tokens and not by
    // comparing handlers.
    ListenerToken first = Messenger::AddListener<int>(name, handler);
    ListenerToken second = Messenger::AddListener<int>(name, handler);
    Messenger::Broadcast<int>(name, 0);
    EXPECT_EQ(calls, 2);
    Messenger::RemoveListener<int>(name, second);
    Messenger::Broadcast<int>(name, 0);
    // The first broadcast ran the handler twice, and after one removal the next ran it once: 2 + 1
    // = 3.
    EXPECT_EQ(calls, 3);
    // Removing it again is no error and changes nothing.
    Messenger::RemoveListener<int>(name, second);
    // The first listener still keeps the name known, which matters because removing from an
    // unknown name is an error. It alone runs here, bringing the count to 4.
    Messenger::Broadcast<int>(name, 0);
    EXPECT_EQ(calls, 4);
}

TEST(Messenger, ChangesDuringABroadcastTakeEffectFromTheNextOne)
{
    std::string name = Unique("OnSwithQuickPass");
    std::vector<std::string> calls;
    ListenerToken late;
    ListenerToken removed;
    // The handler captures both tokens by reference, so they are declared before it and destroyed
    // after its own token has ended the subscription.
    ListenerToken adder = Messenger::AddListener<bool>(name, [&](bool) {
        calls.push_back("adder");
        // Without this check each broadcast would subscribe another "late" listener.
        if (!late.IsSubscribed())
            late = Messenger::AddListener<bool>(name, [&](bool) { calls.push_back("late"); });
        if (removed.IsSubscribed())
            Messenger::RemoveListener<bool>(name, removed);
    });
    removed = Messenger::AddListener<bool>(name, [&](bool) { calls.push_back("removed"); });

    Messenger::Broadcast<bool>(name, true);
    // The set of handlers was fixed before the first one ran: "removed" still gets this call
    // although "adder" has just taken it off, and "late" has to wait for the next broadcast.
    // Destroying a token differs, as the next test shows.
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "removed"}));
    calls.clear();
    Messenger::Broadcast<bool>(name, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "late"}));
}

// A listener owns its tokens; once it is gone it is never called, also when it goes away in the
// middle of a broadcast that had already taken it into its snapshot.
TEST(Messenger, AListenerThatGoesAwayIsNeverCalled)
{
    // The handler captures this, so a Label must stay at its address; that is why one is emplaced
    // in the optional and the other held by pointer. The token is the last member and so is
    // destroyed first, ending the subscription while log and id still exist.
    struct Label
    {
        std::vector<std::string>* log;
        std::string id;
        ListenerToken token;
        Label(std::vector<std::string>* l, std::string i, const std::string& name) : log(l), id(std::move(i))
        {
            token = Messenger::AddListener(name, [this] { log->push_back(id); });
        }
    };

    std::string name = Unique("OnStarFlyDone");
    std::vector<std::string> log;
    // Declared ahead of the killer, whose handler captures it, but filled only afterwards: the
    // killer has to subscribe first so that it runs before the listener it destroys.
    std::optional<Label> second;
    ListenerToken killer = Messenger::AddListener(name, [&] {
        log.push_back("killer");
        second.reset();
    });
    second.emplace(&log, "second", name);
    auto third = std::make_unique<Label>(&log, "third", name);

    Messenger::Broadcast(name);
    // "second" was due in this same broadcast, yet destroying its token stopped the call; "third"
    // after it still runs.
    EXPECT_EQ(log, (std::vector<std::string>{"killer", "third"}));

    third.reset();
    log.clear();
    Messenger::Broadcast(name);
    EXPECT_EQ(log, std::vector<std::string>{"killer"});
    // Listeners without argument have no removal, so their name keeps its signature.
    EXPECT_TRUE(MessengerInternal::HasEntry(name));
}

TEST(Messenger, APairArgumentArrivesWhole)
{
    std::string name = Unique("FlyCash");
    Corvane::Vector2Int got{};
    ListenerToken token = Messenger::AddListener<Corvane::Vector2Int>(name, [&](Corvane::Vector2Int v) { got = v; });
    // The type is spelled out because a braced pair has none from which it could be deduced.
    Messenger::Broadcast<Corvane::Vector2Int>(name, {8, 1200});
    EXPECT_EQ(got, Corvane::Vector2Int(8, 1200));
}

} // namespace
