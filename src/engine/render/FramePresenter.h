#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

struct LaunchOptions;

// What a windowed run adds around each frame: the window's events before it, drawing and
// presenting after it. The window back end installs a factory at start-up; without one (or
// without a display) the run is headless.
class FramePresenter
{
public:
    using Factory = std::function<std::unique_ptr<FramePresenter>()>;

    virtual ~FramePresenter() = default;

    // false when no window can be opened here (the run then goes on headless).
    virtual bool Open(const LaunchOptions& options) = 0;
    // Before the frame: input events. false once the player has closed the window.
    virtual bool BeginFrame(double realtime) = 0;
    // After the frame: draw the scene and the UI, write the screenshot when due, present.
    // false when the run must end (a screenshot that could not be written).
    virtual bool EndFrame(std::int64_t frame, bool lastFrame) = 0;

    // A picture of the next drawn frame, written as PNG to the path; a run without a window
    // draws nothing and the request lapses with it.
    static void RequestScreenshot(std::filesystem::path path);
    // The pictures asked for since the last call (the presenter writes them after drawing).
    static std::vector<std::filesystem::path> TakeScreenshotRequests();

    static void SetFactory(Factory factory);
    static std::unique_ptr<FramePresenter> Create();
};

} // namespace Engine
