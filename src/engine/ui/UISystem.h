#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/UiDrawList.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"

namespace Engine
{
class Font;
}

namespace Engine::UI
{

class Canvas;
class Graphic;

// One graphic in drawing order, with what the canvas groups above it say.
struct GraphicEntry
{
    Graphic* graphic = nullptr;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    int sortingLayer = 0;
    std::int64_t sortingOrder = 0;
    // Inside a scroll view only the part within its viewport shows and takes pointers.
    bool clipped = false;
    UIRect clip;
};

// Process-wide state of the UI: the screen, the font, the style sheet, the sprites and the live
// canvases; and the traversal that orders every graphic for drawing and for pointer hits.
class UISystem
{
public:
    static glm::vec2 ScreenSize();
    static void SetScreenSize(glm::vec2 pixels);

    // The metrics text is laid out with: the default font when one is installed, else fixed advances.
    static const IFontMetrics& FontMetrics();
    static void SetFontMetrics(std::shared_ptr<IFontMetrics> metrics);
    // The font glyph quads come from; nullptr draws no glyphs (layout is unaffected).
    static Engine::Font* DrawFont();
    static void SetDrawFont(Engine::Font* font);

    static StyleSheet& Styles();
    // Bumped by every change made through SetStyles, so labels lay out again.
    static void SetStyles(StyleSheet styles);
    static std::uint64_t StylesVersion();

    static SpriteAtlasRegistry& Sprites();

    static void RegisterCanvas(Canvas* canvas);
    static void UnregisterCanvas(Canvas* canvas);
    static std::vector<Canvas*> RootCanvases();

    // Every active graphic of every root canvas, back to front: sorting layer, then sorting order,
    // then tree order.
    static std::vector<GraphicEntry> CollectGraphics();
    // Hits at a screen point, topmost first, skipping graphics whose groups block no raycasts and
    // the parts of scroll-view content outside their viewport.
    static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
    static void BuildDrawList(UiDrawList& list);

    // Back to defaults (tests).
    static void Reset();
};

} // namespace Engine::UI
