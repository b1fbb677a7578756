#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Handle.h"

namespace Lumora
{

// One animated decoration as the flip-book manager holds it: which frames of the shared sheet it
// cycles through and which frame it shows now.
struct FlipBookInfo
{
    int startIndex = 0;
    int frameCount = 1;
    // The book's own quad: four corners (bottom-left, top-left, top-right, bottom-right).
    Engine::Handle<Engine::MeshRenderer> meshFilter;
    int curIndex = 0;
};

// A decoration drawn only through the flip-book manager's merged mesh: its own renderer is
// switched off, and while enabled the book is registered with the manager.
class FlipBook final : public Engine::Component
{
public:
    int startIndex = 0;
    int frameCount = 1;

    FlipBookInfo flipBookInfo;
    Engine::MeshRenderer* meshRenderer = nullptr;
    // Its key in the manager; -1 while not registered.
    int flipBookIndex = -1;

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Lumora
