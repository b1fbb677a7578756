/*
 * Runs a table of argument lists through CommandLine::Parse and checks both outcomes: the options
 * read, or a refusal with the usage text.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

namespace
{

TEST(WindowFlagsTest, ScreenshotAndWindowSizeAreReadAndChecked)
{
    struct Case
    {
        std::vector<std::string> args;
        bool ok;
        int width;
        int height;
        std::string screenshot;
    };
    // Sizes must be well formed and within limits: 10x10 parses but is too small. In the last case
    // no window is asked for, and width and height stay 0.
    const Case cases[] = {
        {{"--window", "720x1280", "--screenshot", "out/shot.png", "--frames", "300"}, true, 720, 1280, "out/shot.png"},
        {{"--window", "1280x720"}, true, 1280, 720, ""},
        {{"--window", "720"}, false, 0, 0, ""},
        {{"--window", "10x10"}, false, 0, 0, ""},
        {{"--window", "720x-1"}, false, 0, 0, ""},
        {{"--window", "99999x720"}, false, 0, 0, ""},
        {{"--screenshot", ""}, false, 0, 0, ""},
        // A screenshot is the last frame of a bounded run.
        {{"--screenshot", "out/shot.png"}, false, 0, 0, ""},
        {{"--screenshot", "out/shot.png", "--seconds", "2"}, true, 0, 0, "out/shot.png"},
    };
    for (const Case& c : cases)
    {
        std::string error;
        const auto options = Engine::CommandLine::Parse(c.args, error);
        // Asserts instead of expecting, because the options are dereferenced below. The label
        // reads args[1], so each case needs at least two arguments.
        ASSERT_EQ(options.has_value(), c.ok) << c.args[1];
        if (!c.ok)
        {
            EXPECT_NE(error.find("usage: lumora"), std::string::npos) << error;
            // A refused case has no options to compare, so its zero sizes in the table are only
            // fillers.
            continue;
        }
        EXPECT_EQ(options->windowWidth, c.width);
        EXPECT_EQ(options->windowHeight, c.height);
        EXPECT_EQ(options->screenshot, c.screenshot);
    }
}

} // namespace
