#include "engine/ui/Graphic.h"

#include "engine/ui/UISystem.h"

namespace Engine::UI
{

bool Graphic::HitTest(glm::vec2 screenPoint)
{
    UiRect& rect = Rect();
    glm::vec2 local = rect.ScreenToLocal(screenPoint);
    UIRect box = rect.LocalRect();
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
