#pragma once

#include <map>
#include <string>

#include <glm/vec2.hpp>

namespace Lumora
{

class NoviceStepBase;

// Plays a tutorial phase as a player would, through the screen only: at each step it taps the
// hole the guide mask shows (so the tap takes the mask's own way to the button, the star or the
// queue under it), drags inside the hole when the step lets drags through, taps the dialogue
// box's next button, types a name into the rename pop-up and taps the button that closes a page
// a step waits on. Steps that wait for the world (the camera following the first bus) it leaves
// to the world.
class TutorialBot
{
public:
    enum class State
    {
        Waiting,  // the phase has not started yet
        Playing,
        Finished, // the phase has ended
    };

    struct Options
    {
        std::string phase;
        std::string cinemaName = "Starlight";
        // The step the bot leaves alone, so the flow can look at it before playing on.
        std::string stopAt;
        // Page template -> the widget (under the page canvas) a player taps to close it.
        std::map<std::string, std::string> closers;
    };

    explicit TutorialBot(Options options);

    // One frame of play; what it did last, for a failure's reason.
    State Frame(float realSeconds);
    const std::string& LastAction() const { return lastAction; }

private:
    bool Act(NoviceStepBase& step);
    bool Drag();
    bool Rename();
    bool CloseWaitedPage(const std::string& page);
    void Tap(glm::vec2 at, const std::string& what);

    Options options;
    bool started = false;
    float untilNextAction = 0.0f;
    // A drag in progress: frames left and where the pointer is.
    int dragFrames = 0;
    glm::vec2 dragAt{0.0f};
    std::string lastAction = "nothing yet";
};

} // namespace Lumora
