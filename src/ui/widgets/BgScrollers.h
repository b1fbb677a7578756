#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace Talwen::UI
{

// Scrolls the image's texture by velocity per scaled second; disabled, it rests at no offset.
class BgScrollerImage : public Engine::Component
{
public:
    glm::vec2 velocity{0.5f, 0.5f};
    Engine::Handle<Engine::UI::Image> material;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisabled() override;
};

// Tiles the image's texture at its own pixel size (times scale) over the rectangle and scrolls
// the tiling by speed per scaled second from its start position.
class BgScrollerRawImage : public Engine::Component
{
public:
    Engine::Handle<Engine::UI::Image> rawImage;
    float speedX = 1.0f;
    float speedY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float UVX = 0.0f;
    float UVY = 0.0f;
    float UVXInit = 0.0f;
    float UVYInit = 0.0f;

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnFrame() override;
};

} // namespace Talwen::UI
