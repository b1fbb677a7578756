/*
 * Runs a windowed session on SDL and GL behind the frame-presenter interface. Open builds the
 * window, then the renderer and the optional debug overlay on the window's GL context, and
 * teardown goes the other way. The main loop brackets its work with BeginFrame, which feeds input,
 * and EndFrame, which draws, captures screenshots and swaps. A false from any of the three reports
 * failure or a wish to stop to the caller.
 */
#include "engine/sdl/WindowPresenter.h"

#include "engine/app/CommandLine.h"
#include "engine/audio/AudioBackEnd.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/Window.h"
#ifdef LUMORA_HAS_MIXER
#include "engine/sdl/MixerAudioBackEnd.h"
#endif
#include "engine/sdl/ImGuiDebugOverlay.h"

namespace Engine::Sdl
{

// Defined here, like the destructor, because the header only forward-declares the types its
// unique_ptr members must be able to delete.
WindowPresenter::WindowPresenter() = default;

WindowPresenter::~WindowPresenter()
{
    // Uninstalls audio only if Open installed it, so a back end set up elsewhere stays in place.
    if (ownsAudio_)
        AudioBackEnd::Install(nullptr);
    // The GL objects of the renderer and the debug GUI go before the context that owns them.
    debugOverlay_.reset();
    renderer_.reset();
    window_.reset();
}

void WindowPresenter::Install()
{
    FramePresenter::SetFactory([] { return std::make_unique<WindowPresenter>(); });
}

bool WindowPresenter::Open(const LaunchOptions& options)
{
    Window::Options windowOptions;
    // Both sizes must be positive; otherwise the window keeps its default width and height
    // together.
    if (options.windowWidth > 0 && options.windowHeight > 0)
    {
        windowOptions.width = options.windowWidth;
        windowOptions.height = options.windowHeight;
    }
    window_ = Window::Open(windowOptions);
    if (!window_)
        return false;
    renderer_ = std::make_unique<GlRenderer>(window_->Gl(), window_->IsEs());
    if (!renderer_->Ready())
    {
        renderer_.reset();
        window_.reset();
        return false;
    }
    screenshot_ = options.screenshot;
    debugOverlay_ = ImGuiDebugOverlay::Create(window_->SdlWindow(), window_->GlContext(), window_->IsEs());
    // The filter holds a raw pointer to the overlay, so the overlay must live as long as events
    // are pumped.
    if (debugOverlay_)
        window_->SetEventFilter(
            [overlay = debugOverlay_.get()](const SDL_Event& event) { return overlay->ProcessEvent(event); });
#ifdef LUMORA_HAS_MIXER
    // A window plays sound; without an audio device the run stays silent.
    ownsAudio_ = MixerAudioBackEnd::OpenAndInstall();
#endif
    return true;
}

bool WindowPresenter::BeginFrame(double realtime)
{
    Input& input = Input::Current();
    input.NewFrame(realtime);
    return window_->PumpEvents(input);
}

bool WindowPresenter::EndFrame(std::int64_t frame, bool lastFrame)
{
    renderer_->SetSize(window_->DrawableWidth(), window_->DrawableHeight());
    Screen::SetSize(renderer_->Width(), renderer_->Height());
    SceneRenderer::Render(*renderer_);
    if (debugOverlay_)
        debugOverlay_->Draw();
    bool keepGoing = true;
    // A failed request is only logged; the run's result depends solely on the last-frame
    // screenshot below.
    for (const std::filesystem::path& requested : TakeScreenshotRequests())
    {
        Image image;
        if (!renderer_->ReadPixels(image) || !WritePng(image, requested))
            Log::Error("Screenshot {} of frame {} failed", requested.string(), frame);
    }
    if (lastFrame && !screenshot_.empty())
    {
        Image image;
        keepGoing = renderer_->ReadPixels(image) && WritePng(image, screenshot_);
        if (!keepGoing)
            Log::Error("Screenshot of frame {} failed", frame);
    }
    // Swapping comes after every capture, because a back buffer's contents are undefined once
    // swapped.
    window_->Swap();
    return keepGoing;
}

} // namespace Engine::Sdl
