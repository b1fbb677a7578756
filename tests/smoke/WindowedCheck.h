#pragma once

// The shipped game in a window for a check program: the game's own start-up, a presenter that
// draws each frame as the game's does and runs the check's step after it, and a verdict.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "GameStart.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/FramePresenter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/Window.h"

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
