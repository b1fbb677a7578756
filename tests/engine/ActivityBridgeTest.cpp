/*
 * Checks the bridge between the engine and a Java activity, and the opening of addresses by an
 * external program on the desktop. The bridge keeps its answerer and its message receivers as
 * static state, so the tests set what they need and take it away again. The opener tests write a
 * small shell script that records its arguments in a file, call the opener, and wait for that
 * file, since the script may finish after Open returns.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/TempDir.h"
#include "engine/bridge/ActivityBridge.h"
#include "engine/bridge/DesktopUrlOpener.h"
#include "engine/core/Log.h"

namespace
{

using Engine::ActivityBridge;
using Engine::BridgeCall;
using Engine::BridgeValue;

TEST(ActivityBridge, WithoutAJavaSideNothingBindsAndCallsAnswerNull)
{
    // Clears whatever answerer another test may have set, as the null answers depend on there
    // being none.
    ActivityBridge::SetDesktopAnswerer(nullptr);
    EXPECT_FALSE(ActivityBridge::BindClass("com.example.Main"));
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(ActivityBridge::CallStatic("com.example.Main", "Any")));
    EXPECT_FALSE(ActivityBridge::CallStaticBool("com.example.Main", "IsReady"));
    EXPECT_EQ(ActivityBridge::CallStaticInt("com.example.Main", "Seconds"), 0);
}

// The answerer gives a number for Seconds and a string for the rest, so the typed calls meet both
// a fitting and an unfitting answer.
TEST(ActivityBridge, TheAnswererSeesClassMethodAndArgumentsAndTheCallIsLogged)
{
    std::vector<BridgeCall> calls;
    ActivityBridge::SetDesktopAnswerer([&](const BridgeCall& call) -> BridgeValue {
        calls.push_back(call);
        if (call.method == "Seconds")
            return std::int32_t{7};
        return std::string("not a bool");
    });
    Engine::ScopedLogCapture log;
    EXPECT_TRUE(ActivityBridge::BindClass("com.example.Main"));
    // The keys are given out of alphabetical order. The logged text must show k before a, so the
    // map keeps the order in which it was filled.
    Engine::BridgeMap map{{{"k", "v"}, {"a", "b"}}};
    ActivityBridge::CallStatic("com.example.Main", "Put", {std::string("x"), std::int32_t{3}, true, map, nullptr});
    EXPECT_TRUE(log.Contains(R"(com.example.Main.Put("x", 3, true, {k=v, a=b}, null))"));
    EXPECT_EQ(ActivityBridge::CallStaticInt("com.example.Main", "Seconds"), 7);
    // An answer of the wrong kind reads as false rather than as a crash.
    EXPECT_FALSE(ActivityBridge::CallStaticBool("com.example.Main", "IsReady"));
    // Three calls are Put, Seconds and IsReady. Binding the class does not go through the answerer
    // and is not counted.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].className, "com.example.Main");
    EXPECT_EQ(std::get<Engine::BridgeMap>(calls[0].arguments[3]), map);
    // The answerer refers to the local calls vector, so it is removed before that vector goes
    // away.
    ActivityBridge::SetDesktopAnswerer(nullptr);
}

TEST(ActivityBridge, MessagesReachTheNamedObjectOnly)
{
    std::vector<std::string> received;
    ActivityBridge::SetReceiver("Handler", [&](std::string_view method, std::string_view argument) {
        received.push_back(std::string(method) + ":" + std::string(argument));
    });
    // SendMessage returns whether a receiver was registered under the name, which is why the same
    // message succeeds here and fails once the receiver is removed.
    EXPECT_TRUE(ActivityBridge::SendMessage("Handler", "OnDone", "net"));
    EXPECT_FALSE(ActivityBridge::SendMessage("Other", "OnDone", "net"));
    ActivityBridge::RemoveReceiver("Handler");
    EXPECT_FALSE(ActivityBridge::SendMessage("Handler", "OnDone", "net"));
    EXPECT_EQ(received, std::vector<std::string>{"OnDone:net"});
}

// A stand-in for the desktop's opener that writes how many arguments it got and each one.
class OpenerScript : public ::testing::Test
{
protected:
    OpenerScript()
    {
        script = dir / "open-url";
        // The script writes the argument count and then one argument per line to a temporary name,
        // and renames it at the end. A reader that waits for the final name therefore finds a
        // complete file. The stream is a temporary that closes with this statement, so the script
        // is fully written before it is made executable and run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (dir / "seen").string()
                              << ".tmp\"\nmv \"" << (dir / "seen").string() << ".tmp\" \"" << (dir / "seen").string()
                              << "\"\n";
        ::chmod(script.c_str(), 0755);
    }

    // The arguments the script received, or empty after 5 s.
    std::vector<std::string> Seen()
    {
        // If the file does not appear in time, opening it fails, no line is read and the result is
        // empty.
        for (int i = 0; i < 500 && !std::filesystem::exists(dir / "seen"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file(dir / "seen");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        // Removing the file makes the next call wait for a new run instead of reading this one
        // again.
        std::filesystem::remove(dir / "seen");
        return lines;
    }

    TempDir dir;
    std::filesystem::path script;
};

TEST_F(OpenerScript, TheAddressIsTheOneArgumentWhateverItHolds)
{
    const std::string marker = (dir / "ran").string();
    // These addresses hold spaces, both kinds of quotes, a semicolon and command substitutions. A
    // shell would split them or run parts of them; passed directly to the program they arrive as
    // they are.
    const std::vector<std::string> addresses = {
        "https://lumora.example/terms",
        "mailto:help@lumora.example?subject=FeedBack&body=I%20meet%20some%20problems%20",
        "https://lumora.example/a page with spaces",
        R"(https://lumora.example/"quoted" and 'single')",
        "https://lumora.example/x; touch " + marker,
        "https://lumora.example/$(touch " + marker + ")`touch " + marker + "`",
    };
    Engine::DesktopUrlOpener opener(script.string());
    for (const std::string& address : addresses)
    {
        ASSERT_TRUE(opener.Open(address));
        // The leading 1 is the argument count, so an address split at its spaces would fail even
        // if the pieces looked right.
        EXPECT_EQ(Seen(), (std::vector<std::string>{"1", address}));
    }
    // The touch commands inside the last two addresses would have created this file if a shell had
    // interpreted them.
    EXPECT_FALSE(std::filesystem::exists(marker));
}

// A program that cannot be started has to be noticed before Open returns, so that the caller gets
// false together with a single warning.
TEST_F(OpenerScript, AMissingProgramIsReportedNotThrown)
{
    Engine::ScopedLogCapture log;
    Engine::DesktopUrlOpener opener((dir / "no-such-opener").string());
    EXPECT_FALSE(opener.Open("https://lumora.example"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

} // namespace
