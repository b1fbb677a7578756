#include "engine/ui/Graphic.h"

#include "engine/ui/UISystem.h"

namespace Engine::UI
{

bool Graphic::HitTest(glm::vec2 screenPoint)
{
    UiRect& rect = Rect();
    UIRect box = rect.LocalRect();
    // A graphic scaled to nothing (a bubble waiting to grow) covers no screen; its local point
    // would otherwise come out as the pivot and take every tap on the screen.
    const glm::vec2 screenSize = rect.LocalToScreen(box.Max()) - rect.LocalToScreen(box.min);
    if (screenSize.x == 0.0f || screenSize.y == 0.0f)
        return false;
    glm::vec2 local = rect.ScreenToLocal(screenPoint);
    glm::vec2 lo = box.min + glm::vec2(raycastPadding.x, raycastPadding.y);
    glm::vec2 hi = box.Max() - glm::vec2(raycastPadding.z, raycastPadding.w);
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

ScreenRect Graphic::ToScreenRect(const UIRect& rect)
{
    // Draw lists use y downwards from the top of the screen.
    float screenHeight = UISystem::ScreenSize().y;
    return {rect.min.x, screenHeight - rect.Max().y, rect.size.x, rect.size.y};
}

} // namespace Engine::UI
