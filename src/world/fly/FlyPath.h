#pragma once

#include <glm/vec2.hpp>

namespace Lumora
{

// The way of one flying reward, in local points of the fly rectangle: a short hop to a random
// point around the source, the flight to the target, then a shrink to nothing. Advanced by hand
// on real time, so a flight goes on while the game is paused.
class FlyPath
{
public:
    static constexpr float ShrinkSeconds = 0.1f;

    // `hop` is the random offset of the first move, already scaled by the radius.
    void Start(glm::vec2 source, glm::vec2 hop, glm::vec2 target, float outSeconds, float flySeconds);
    // True once, on the step that ends the shrink.
    bool Advance(float seconds);

    bool Running() const { return running_; }
    glm::vec2 Position() const { return position_; }
    float Scale() const { return scale_; }

private:
    bool running_ = false;
    float elapsed_ = 0.0f;
    glm::vec2 source_{0.0f};
    glm::vec2 hopPoint_{0.0f};
    glm::vec2 target_{0.0f};
    float outSeconds_ = 1.0f;
    float flySeconds_ = 1.0f;
    glm::vec2 position_{0.0f};
    float scale_ = 1.0f;
};

} // namespace Lumora
