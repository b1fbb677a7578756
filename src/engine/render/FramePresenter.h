#pragma once

#include <cstdint>
#include <functional>
#include <memory>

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

    static void SetFactory(Factory factory);
    static std::unique_ptr<FramePresenter> Create();
};

} // namespace Engine
