#pragma once

// The shipped game in a window for a check program: the game's own start-up, a presenter that
// draws each frame as the game's does and runs the check's step after it, and a verdict.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "GameStart.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePresenter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/Window.h"

// A box on the picture, in pixels from the top-left.
struct PixelRect
{
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
};

// A world box's place on the picture, within the picture.
inline PixelRect ScreenRectOf(const Engine::Bounds& bounds, const Engine::Camera& camera, int width, int height)
{
    const glm::vec3 min = bounds.Min();
    const glm::vec3 max = bounds.Max();
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (int corner = 0; corner < 8; ++corner)
    {
        const glm::vec3 point((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
        const glm::vec3 screen = camera.WorldToScreenPoint(point);
        // The camera's screen points count down from the top, as the picture's rows do.
        left = std::min(left, screen.x);
        right = std::max(right, screen.x);
        top = std::min(top, screen.y);
        bottom = std::max(bottom, screen.y);
    }
    return {std::clamp(static_cast<int>(left), 0, width), std::clamp(static_cast<int>(top), 0, height),
            std::clamp(static_cast<int>(right), 0, width), std::clamp(static_cast<int>(bottom), 0, height)};
}

// The share of the box's pixels that differ in some colour channel by more than `change` (0..255).
inline double ChangedShare(const Engine::Image& a, const Engine::Image& b, const PixelRect& rect, int change = 24)
{
    long changed = 0;
    long count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
        {
            const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 4;
            int most = 0;
            for (int channel = 0; channel < 3; ++channel)
                most = std::max(most, std::abs(static_cast<int>(a.pixels[at + channel]) - static_cast<int>(b.pixels[at + channel])));
            changed += most > change ? 1 : 0;
            ++count;
        }
    return count > 0 ? static_cast<double>(changed) / static_cast<double>(count) : 0.0;
}

class WindowedCheckPresenter : public Engine::FramePresenter
{
public:
    // -1 until the check has come to its end.
    static inline int verdict = -1;
    // Where the check's pictures go.
    static inline std::filesystem::path outFolder;

    bool Open(const Engine::LaunchOptions& options) override
    {
        window = Engine::Sdl::Window::Open({options.windowWidth, options.windowHeight, "Lumora"});
        if (!window)
            return false;
        renderer = std::make_unique<Engine::Sdl::GlRenderer>(window->Gl(), window->IsEs());
        return renderer->Ready();
    }

    bool BeginFrame(double realtime) override
    {
        Engine::Input& input = Engine::Input::Current();
        input.NewFrame(realtime);
        return window->PumpEvents(input);
    }

    bool EndFrame(std::int64_t frame, bool lastFrame) override
    {
        renderer->SetSize(window->DrawableWidth(), window->DrawableHeight());
        Engine::Screen::SetSize(renderer->Width(), renderer->Height());
        Engine::SceneRenderer::Render(*renderer);
        Step(frame);
        window->Swap();
        if (lastFrame && verdict < 0)
            std::fprintf(stderr, "the check did not finish: %s\n", WaitingFor());
        return true;
    }

protected:
    // The check's work after frame `frame` was drawn.
    virtual void Step(std::int64_t frame) = 0;
    virtual const char* WaitingFor() const { return "its steps"; }

    void Save(const Engine::Image& image, const char* name) const
    {
        Engine::Sdl::WritePng(image, outFolder / name);
    }

    static void Finish(int code, const char* failure)
    {
        if (failure != nullptr)
            std::fprintf(stderr, "%s\n", failure);
        verdict = code;
        Engine::Application::Quit(code);
    }

    std::unique_ptr<Engine::Sdl::Window> window;
    std::unique_ptr<Engine::Sdl::GlRenderer> renderer;
};

// `program OUT_FOLDER`: plays a fresh record in a 720 x 1280 window past the splash and the
// tutorial, with the presenter the factory makes, and answers the exit code.
inline int RunWindowedCheck(const char* program, int argc, char** argv,
                            std::function<std::unique_ptr<Engine::FramePresenter>()> factory)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s OUT_FOLDER\n", program);
        return 2;
    }
    const std::filesystem::path save =
        std::filesystem::temp_directory_path() / (std::string(program) + "-" + std::to_string(::getpid()));
    Engine::LaunchOptions options;
    options.dataDir = save.string();
    WindowedCheckPresenter::outFolder = argv[1];
    options.windowWidth = 720;
    options.windowHeight = 1280;
    options.frames = 3000; // a bound on a check that never finishes
    Lumora::GameOptions game;
    game.skipSplash = true;
    game.skipTutorial = true;
    Engine::FramePresenter::SetFactory(std::move(factory));
    Lumora::InstallGameStart(game);
    int code = 0;
    {
        Engine::Application application(std::move(options));
        code = application.Run();
    }
    std::error_code ignored;
    std::filesystem::remove_all(save, ignored);
    const int verdict = WindowedCheckPresenter::verdict;
    return code != 0 ? code : (verdict < 0 ? 1 : verdict);
}
