#pragma once

#include <functional>
#include <memory>

#include <glm/vec2.hpp>

namespace Lumora
{

// The flight of a collected star's icon from where it was tapped to the main page's star counter,
// by the reward flights; a test installs its own to hold the landing.
class StarFlight
{
public:
    virtual ~StarFlight() = default;

    // `landed` runs once, when the icon arrives.
    virtual void FlyFromScreenPoint(glm::vec2 screenPoint, std::function<void()> landed);

    static StarFlight& Get();
    // nullptr puts the default back.
    static void Install(std::shared_ptr<StarFlight> flight);
};

} // namespace Lumora
