#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiDrawList.h"

namespace Engine
{

// Draws the loaded scenes: every active mesh renderer through the main camera, then the UI list
// the UI layer hands over, with whichever back end the run uses.
class SceneRenderer
{
public:
    using UiSource = std::function<const UiDrawList*()>;
    // The UI registers where its frame's draw list comes from; none draws no UI.
    static void SetUiSource(UiSource source);

    // Work around each rendered frame: `begin` may add draws to the frame's queue before it is
    // drawn, `end` runs once it is drawn. Answers a token for RemoveFrameRenderingHooks.
    struct FrameRenderingHooks
    {
        std::function<void(RenderQueue&)> begin;
        std::function<void()> end;
    };
    static int AddFrameRenderingHooks(FrameRenderingHooks hooks);
    static void RemoveFrameRenderingHooks(int token);

    // Every active and enabled mesh renderer of the loaded scenes, with its world transform.
    static void Gather(RenderQueue& queue);
    static void Render(Renderer& renderer);

private:
    static UiSource& Source();
    static std::vector<std::pair<int, FrameRenderingHooks>>& Hooks();
};

} // namespace Engine
