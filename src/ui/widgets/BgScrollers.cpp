/*
 * Scrolls images by shifting their texture offset each frame. BgScrollerImage accumulates in the
 * image itself and clears the offset when disabled; BgScrollerRawImage accumulates in UVX and UVY,
 * copies them to the image and restarts from its initial values when enabled.
 */
#include "ui/widgets/BgScrollers.h"

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/UiRect.h"

namespace Talwen::UI
{

void BgScrollerImage::OnCreate()
{
    material = Engine::Handle<Engine::UI::Image>(Owner().GetComponent<Engine::UI::Image>());
}

void BgScrollerImage::OnFrame()
{
    if (Engine::UI::Image* image = material.Get())
        image->uvOffset += velocity * Engine::Time::DeltaTime();
}

void BgScrollerImage::OnDisabled()
{
    if (Engine::UI::Image* image = material.Get())
        image->uvOffset = glm::vec2(0.0f);
}

void BgScrollerRawImage::OnCreate()
{
    if (!rawImage)
        rawImage = Engine::Handle<Engine::UI::Image>(Owner().GetComponent<Engine::UI::Image>());
    Engine::UI::Image* image = rawImage.Get();
    Engine::UI::UiRect* rect = Owner().GetComponent<Engine::UI::UiRect>();
    if (image == nullptr || rect == nullptr)
        return;
    // Set before the checks below, so the start offset applies even when no tiling can be
    // computed.
    image->uvOffset = {UVXInit, UVYInit};
    const Engine::UI::Sprite* sprite = image->CurrentSprite();
    if (sprite == nullptr || sprite->size.x <= 0.0f || sprite->size.y <= 0.0f || scaleX == 0.0f || scaleY == 0.0f)
        return;
    const glm::vec2 size = rect->LocalRect().size;
    // A width of 512 over a 128 pixel sprite gives 4 tiles at scale 1 and 2 at scale 2. This runs
    // once, so later resizing keeps the old tiling.
    image->uvTiling = {size.x / (scaleX * sprite->size.x), size.y / (scaleY * sprite->size.y)};
}

void BgScrollerRawImage::OnEnabled()
{
    UVX = UVXInit;
    UVY = UVYInit;
}

void BgScrollerRawImage::OnFrame()
{
    const float dt = Engine::Time::DeltaTime();
    UVX += dt * speedX;
    UVY += dt * speedY;
    if (Engine::UI::Image* image = rawImage.Get())
        image->uvOffset = {UVX, UVY};
}

} // namespace Talwen::UI
