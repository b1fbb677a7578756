// The way back from the background in the window: the shipped game starts as it does for
// players, its window is minimised and restored as a desktop does, and the frame loop must hear
// both as the application's pause and resume. With the leave time moved two hours back in
// between, the restore shows the loading page and then the offline earnings, one picture each.
//
// Run under SDL's offscreen video driver; exits 0 when every step holds, 1 at the first that does not.

#include <SDL.h>

#include "WindowedCheck.h"

#include "config/assets/UIConfig.h"
#include "engine/core/WallClock.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/TimeManager.h"

namespace
{

constexpr int FirstStepFrame = 90; // past the start-up pages' opening

const Engine::DateTime LongAgo = *Engine::DateTime::FromParts(2001, 1, 1, 0, 0, 0);

void PushWindowEvent(SDL_Window* window, Uint8 kind)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = kind;
    SDL_PushEvent(&event);
}

bool IsOpen(std::string Lumora::UIConfig::*page)
{
    const Lumora::UIConfig* pages = Lumora::UIConfig::Instance();
    return pages != nullptr && Corvane::UIManager::IsOpened(pages->*page);
}

// Minimise, then restore with the leave time two hours back; then, frame by frame, the loading
// page must come and go and the offline page follow, pictured once each has had time to show.
class ResumePresenter final : public WindowedCheckPresenter
{
private:
    enum class Stage
    {
        Minimise,
        Restore,
        Loading,
        Offline,
    };

    void Step(std::int64_t frame) override
    {
        if (verdict >= 0 || frame < FirstStepFrame)
            return;
        switch (stage)
        {
        case Stage::Minimise:
            if (IsOpen(&Lumora::UIConfig::OffLinePage))
                return Finish(1, "a fresh record starts on the offline page");
            Corvane::GameSettingsPrefs::SetDateTime("LeaveTime", LongAgo);
            PushWindowEvent(window->SdlWindow(), SDL_WINDOWEVENT_MINIMIZED);
            Next(Stage::Restore, frame);
            return;
        case Stage::Restore:
            if (frame - since < 2)
                return;
            if (Corvane::TimeManager::LeaveTime() == LongAgo)
                return Finish(1, "minimising the window did not pause the game: no leave time was written");
            Corvane::GameSettingsPrefs::SetDateTime("LeaveTime", Engine::WallClock::Now().AddSeconds(-7200));
            PushWindowEvent(window->SdlWindow(), SDL_WINDOWEVENT_RESTORED);
            Next(Stage::Loading, frame);
            return;
        case Stage::Loading:
            if (frame - since < 2)
                return;
            if (!IsOpen(&Lumora::UIConfig::LoadingPage))
                return Finish(1, "restoring the window showed no loading page");
            Picture("resume-loading.png");
            Next(Stage::Offline, frame);
            return;
        case Stage::Offline:
            if (!IsOpen(&Lumora::UIConfig::OffLinePage))
                return frame - since < FramesToHandOver ? void()
                                                        : Finish(1, "the loading page handed over to no offline page");
            if (offlineSeen < 0)
                offlineSeen = frame;
            // The page's opening plays on real time; a few frames let it finish.
            if (frame - offlineSeen < 8)
                return;
            Picture("resume-offline.png");
            return Finish(0, nullptr);
        }
    }

    void Next(Stage value, std::int64_t frame)
    {
        stage = value;
        since = frame;
    }

    void Picture(const char* name)
    {
        Engine::Image image;
        renderer->ReadPixels(image);
        Save(image, name);
    }

    static constexpr std::int64_t FramesToHandOver = 600;
    Stage stage = Stage::Minimise;
    std::int64_t since = 0;
    std::int64_t offlineSeen = -1;
};

} // namespace

int main(int argc, char** argv)
{
    return RunWindowedCheck("lumora_resume_check", argc, argv, [] { return std::make_unique<ResumePresenter>(); });
}
