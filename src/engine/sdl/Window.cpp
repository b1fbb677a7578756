/*
 * Opens the game window with a GL context and translates SDL's events for the input layer. Open
 * sets the framebuffer attributes, creates the window, tries two kinds of context and loads the GL
 * functions. PumpEvents then drains the event queue, offering each event to the filter before the
 * game's input sees it. Mouse and touch positions both end up in drawable pixels, the unit
 * DrawableWidth and DrawableHeight report. Minimising and restoring go to the frame loop as pause
 * and resume.
 */
#include "engine/sdl/Window.h"

#include <SDL.h>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Engine::Sdl
{
namespace
{
// The attributes apply to the next context created, so each attempt sets all three anew: 3.0 for
// ES, 3.3 for desktop core.
void* CreateContext(SDL_Window* window, bool es)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    return SDL_GL_CreateContext(window);
}

// Screen points are drawable pixels, which differ from window coordinates on high-density displays.
glm::vec2 TouchPixels(const SDL_TouchFingerEvent& event, SDL_Window* window)
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // SDL gives finger positions as fractions of the window, so 0.5 on a 1440 pixel wide drawable
    // is 720.
    return {event.x * static_cast<float>(width), event.y * static_cast<float>(height)};
}

glm::vec2 MousePixels(int x, int y, SDL_Window* window)
{
    int windowWidth = 0;
    int windowHeight = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window, &width, &height);
    // In a window 720 wide with a 1440 pixel drawable the scale is 2, so a mouse x of 100 becomes
    // 200. A window size of zero keeps the scale at 1 and avoids the division.
    const float scaleX = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.0f;
    const float scaleY = windowHeight > 0 ? static_cast<float>(height) / static_cast<float>(windowHeight) : 1.0f;
    return {static_cast<float>(x) * scaleX, static_cast<float>(y) * scaleY};
}

// Left, right and middle become 0, 1 and 2, which differs from SDL's own order; other buttons give
// -1, and PumpEvents passes that on.
int MouseButtonIndex(Uint8 button)
{
    switch (button)
    {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}
} // namespace

std::unique_ptr<Window> Window::Open(const Options& options)
{
    // Touches arrive as fingers; SDL's mouse copies of them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        Log::Error("No video: {}", SDL_GetError());
        return nullptr;
    }
    // SDL picks the window's pixel format from these attributes, so they have to be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Shadows mark the ground they cover so overlapping ones darken it only once.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    std::unique_ptr<Window> result(new Window());
    result->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!result->window_)
    {
        Log::Error("The window could not be created: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    result->context_ = CreateContext(result->window_, true);
    if (!result->context_)
    {
        Log::Warning("No OpenGL ES 3.0 context ({}); trying desktop OpenGL 3.3 core", SDL_GetError());
        result->es_ = false;
        result->context_ = CreateContext(result->window_, false);
    }
    if (!result->context_)
    {
        // From here on a failed return leaves the clean-up to the destructor of result.
        Log::Error("No OpenGL context: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(result->window_, result->context_);
    // Interval 0: Swap does not wait for the display's refresh.
    SDL_GL_SetSwapInterval(0);
    // The GL functions are loaded only after the context is made current, and GetString below
    // needs them.
    if (!result->gl_.Load())
        return nullptr;
    Log::Info("GL {} on {}", reinterpret_cast<const char*>(result->gl_.GetString(GL_VERSION)),
              reinterpret_cast<const char*>(result->gl_.GetString(GL_RENDERER)));
    return result;
}

Window::~Window()
{
    // The context goes before the window it was made for, and the video subsystem last.
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents(Input& input)
{
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        // The filter is called for a quit event too, but its answer cannot hold that one back.
        if (eventFilter_ && eventFilter_(event) && event.type != SDL_QUIT)
            continue;
        switch (event.type)
        {
        case SDL_QUIT:
            // The rest of the queue is still handled. Only this call returns false, so the caller
            // has to act on it.
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                ReportMinimised(true);
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
                ReportMinimised(false);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.MouseMoved(MousePixels(event.motion.x, event.motion.y, window_));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID)
            {
                // The position is updated first, so the button change happens where the click was.
                input.MouseMoved(MousePixels(event.button.x, event.button.y, window_));
                input.MouseButtonChanged(MouseButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            input.WheelScrolled(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
            input.TouchDown(static_cast<long>(event.tfinger.fingerId), TouchPixels(event.tfinger, window_));
            break;
        case SDL_FINGERMOTION:
            input.TouchMoved(static_cast<long>(event.tfinger.fingerId), TouchPixels(event.tfinger, window_));
            break;
        case SDL_FINGERUP:
            input.TouchUp(static_cast<long>(event.tfinger.fingerId), TouchPixels(event.tfinger, window_));
            break;
        case SDL_TEXTINPUT:
            input.TextTyped(event.text.text);
            break;
        case SDL_KEYDOWN:
            // Key repeat is let through for backspace, so holding it keeps deleting, while a held
            // Enter submits once.
            if (event.key.keysym.sym == SDLK_BACKSPACE)
                input.BackspacePressed();
            else if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) && event.key.repeat == 0)
                input.SubmitPressed();
            break;
        default:
            break;
        }
    }
    return open;
}

void Window::ReportMinimised(bool minimised)
{
    // A restore also ends a maximised state; only the way back from the background resumes.
    if (minimised == minimised_)
        return;
    minimised_ = minimised;
    // The new state is already stored, so a change that comes while there is no Runtime is not
    // reported later.
    if (Runtime* runtime = Runtime::Current())
        runtime->Loop().NotifyApplicationPause(minimised);
}

void Window::Swap()
{
    SDL_GL_SwapWindow(window_);
}

int Window::DrawableWidth() const
{
    int width = 0;
    SDL_GL_GetDrawableSize(window_, &width, nullptr);
    return width;
}

int Window::DrawableHeight() const
{
    int height = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &height);
    return height;
}

} // namespace Engine::Sdl
