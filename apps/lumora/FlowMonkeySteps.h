#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>

#include <glm/vec2.hpp>

#include "FlowStepFamily.h"

namespace Lumora
{

// The monkey: a seeded player without a plan. Its step ("do": "monkey", "seed", "seconds" of
// play) feeds the input layer as the window does, at random places over the whole screen: taps,
// long presses, drags, wheel turns, two-finger pinches and leaving the game (minimising) for a
// while. Every frame it checks what must always hold: no error logged, no negative cash or
// diamonds, and no input block left standing with no page animating (or held past any
// animation's length). At its end it saves and prints what it did and the balances saved, so a
// second start on the same data can check that the save loads. Its other step, "growCinema",
// raises every district to its top level and saves, for a run on a grown cinema.
class FlowMonkeySteps : public FlowStepFamily
{
public:
    std::optional<Step> Act(const std::string& kind, const nlohmann::json& step, std::string& reason) override;
    std::optional<bool> Expect(const std::string& kind, const nlohmann::json& step,
                               std::string& failure) const override;
    void OnStepStarted() override { started_ = false; }

private:
    enum class Gesture
    {
        None,
        Tap,
        LongPress,
        Drag,
        Wheel,
        Pinch,
        Minimise,
    };

    bool Broken(std::string& reason);
    void Begin();
    void Advance(double dt);
    void End();
    void Report() const;
    glm::vec2 AnyPoint();
    glm::vec2 PinchPoint(glm::vec2 start, float share) const;
    double Between(double low, double high);

    bool started_ = false;
    bool feedsFrames_ = false;
    std::mt19937 random_;
    double played_ = 0.0;
    double length_ = 0.0;
    std::uint64_t errorsAtStart_ = 0;
    double blockedFor_ = 0.0;
    double unheldBlockFor_ = 0.0;
    std::int64_t gestures_ = 0;
    double nextPageLook_ = 0.0;
    std::set<std::string> pagesSeen_;

    Gesture gesture_ = Gesture::None;
    double gestureSeconds_ = 0.0;
    double gestureLength_ = 0.0;
    glm::vec2 from_{0.0f};
    glm::vec2 to_{0.0f};
};

} // namespace Lumora
