#pragma once

#include <memory>

union SDL_Event;
struct SDL_Window;

namespace Engine::Sdl
{

// The debug GUI of debug builds on Dear ImGui: SDL events in, the one GUI pass of the run
// (DebugGuiHost) drawn with GL ES 3 over the finished scene. Nothing is drawn while no pass is
// set (the console exists only when the debug flag is on).
class ImGuiDebugOverlay
{
public:
    // None (logged) when ImGui cannot start on this context.
    static std::unique_ptr<ImGuiDebugOverlay> Create(SDL_Window* window, void* glContext, bool es);
    ~ImGuiDebugOverlay();
    ImGuiDebugOverlay(const ImGuiDebugOverlay&) = delete;
    ImGuiDebugOverlay& operator=(const ImGuiDebugOverlay&) = delete;

    // True when the GUI takes the event, so the game must not see it.
    bool ProcessEvent(const SDL_Event& event);
    void Draw();

private:
    ImGuiDebugOverlay() = default;
};

} // namespace Engine::Sdl
