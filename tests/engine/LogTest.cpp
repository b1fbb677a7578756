/*
 * Registers captures on the log and checks that they get the lines of each level until removed,
 * and that none is lost when several threads write at once.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{

TEST(Log, CaptureReceivesEveryLevelAndStopsWhenRemoved)
{
    std::vector<Engine::LogLevel> seen;
    int token = Engine::Log::AddCapture([&](Engine::LogLevel level, std::string_view) { seen.push_back(level); });
    Engine::Log::Info("a");
    Engine::Log::Warning("b {}", 2);
    Engine::Log::Error("c");
    // The line "d" comes after this and must not show up in the list.
    Engine::Log::RemoveCapture(token);
    Engine::Log::Info("d");
    EXPECT_EQ(seen, (std::vector{Engine::LogLevel::Info, Engine::LogLevel::Warning, Engine::LogLevel::Error}));
}

TEST(Log, LinesFromOtherThreadsAllArrive)
{
    Engine::ScopedLogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i)
                Engine::Log::Info("line");
        });
    // Joining first makes the count final: 4 threads of 100 lines give 400.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(capture.Count(Engine::LogLevel::Info), 400u);
}

} // namespace
