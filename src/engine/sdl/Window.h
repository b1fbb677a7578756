#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/sdl/GlFunctions.h"

struct SDL_Window;
union SDL_Event;

namespace Engine
{
class Input;
}

namespace Engine::Sdl
{

// The game window with its GL context: OpenGL ES 3.0 first (as on phones), desktop GL 3.3 core
// when no ES context can be had.
class Window
{
public:
    struct Options
    {
        int width = 720;
        int height = 1280;
        std::string title = "Lumora";
    };

    // nullptr (with the reason logged) when no window or context could be created.
    static std::unique_ptr<Window> Open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands the pending events to the input layer; false once the window was asked to close.
    // Minimising the window sends the application to the background, restoring it brings it
    // back: the frame loop's pause and resume, as a phone reports them.
    bool PumpEvents(Input& input);
    void Swap();

    int DrawableWidth() const;
    int DrawableHeight() const;
    bool IsEs() const { return es_; }
    const GlFunctions& Gl() const { return gl_; }
    SDL_Window* SdlWindow() const { return window_; }
    void* GlContext() const { return context_; }

    // Sees every event first (the debug GUI); an event it answers true for does not reach the
    // game's input. Closing the window always ends the run.
    using EventFilter = std::function<bool(const SDL_Event&)>;
    void SetEventFilter(EventFilter filter) { eventFilter_ = std::move(filter); }

private:
    Window() = default;
    void ReportMinimised(bool minimised);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool es_ = true;
    GlFunctions gl_;
    EventFilter eventFilter_;
    bool minimised_ = false;
};

} // namespace Engine::Sdl
