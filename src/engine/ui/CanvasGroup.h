#pragma once

#include "engine/scene/Component.h"

namespace Engine::UI
{

// Fades, disables or makes transparent to pointers the whole subtree it sits on. Nested groups
// multiply their alpha and each can only take away interaction, unless one ignores its parents.
class CanvasGroup : public Component
{
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Engine::UI
