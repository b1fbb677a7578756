/*
 * Answers questions about the canvas hierarchy by walking up the parent objects on each call; no
 * answer is cached, so moving an object or disabling a canvas takes effect at the next call. A
 * canvas is known to UISystem while it is enabled. The scale comes from the root canvas, whichever
 * canvas below it is asked.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI
{

namespace
{

Canvas* CanvasAbove(const SceneObject& object)
{
    // Starts at the parent, so a canvas never finds itself. A disabled canvas is passed over and
    // the search goes on above it.
    for (SceneObject* at = object.Parent(); at != nullptr; at = at->Parent())
        if (auto* canvas = at->GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled())
            return canvas;
    return nullptr;
}

} // namespace

bool Canvas::IsRootCanvas() const { return CanvasAbove(Owner()) == nullptr; }

Canvas* Canvas::RootCanvas()
{
    Canvas* root = this;
    while (Canvas* above = CanvasAbove(root->Owner()))
        root = above;
    return root;
}

const Canvas* Canvas::SortingCanvas() const
{
    const Canvas* at = this;
    while (!at->overrideSorting)
    {
        const Canvas* above = CanvasAbove(at->Owner());
        if (above == nullptr)
            break;
        at = above;
    }
    return at;
}

float Canvas::ScaleFactor() const
{
    const Canvas* root = this;
    while (const Canvas* above = CanvasAbove(root->Owner()))
        root = above;
    if (auto* scaler = root->Owner().GetComponent<CanvasScaler>())
        return scaler->ScaleFor(UISystem::ScreenSize());
    return root->scaleFactor > 0.0f ? root->scaleFactor : 1.0f;
}

float Canvas::ScaleOrOne(const Canvas* canvas)
{
    if (canvas == nullptr)
        return 1.0f;
    const float scale = canvas->ScaleFactor();
    return scale > 0.0f ? scale : 1.0f;
}

void Canvas::OnEnabled() { UISystem::RegisterCanvas(this); }
void Canvas::OnDisabled() { UISystem::UnregisterCanvas(this); }

float CanvasScaler::ScaleFor(glm::vec2 screenSize) const
{
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return 1.0f;
    float match = std::clamp(widthHeightBlend, 0.0f, 1.0f);
    float logWidth = std::log2(screenSize.x / referenceResolution.x);
    float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // With a 720x1280 reference and a 1440x1280 screen the logs are 1 and 0: blend 0 gives 2,
    // blend 1 gives 1 and blend 0.5 gives about 1.41. The guard above keeps zero and negative
    // sizes out of log2.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace Engine::UI
