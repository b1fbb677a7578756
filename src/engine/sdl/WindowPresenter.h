#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/FramePresenter.h"

namespace Engine::Sdl
{

class Window;
class GlRenderer;
class ImGuiDebugOverlay;

// The windowed run: SDL events into the input layer before each frame; the scene and the UI
// drawn with GL after it, the last frame written as PNG when a screenshot was asked for.
class WindowPresenter final : public FramePresenter
{
public:
    WindowPresenter();
    ~WindowPresenter() override;

    bool Open(const LaunchOptions& options) override;
    bool BeginFrame(double realtime) override;
    bool EndFrame(std::int64_t frame, bool lastFrame) override;

    // Installs this back end as the one windowed runs use.
    static void Install();

private:
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<ImGuiDebugOverlay> debugOverlay_;
    bool ownsAudio_ = false;
    std::filesystem::path screenshot_;
};

} // namespace Engine::Sdl
