/*
 * Holds the UI's shared state in one static object and flattens the canvas trees into a single
 * back-to-front list of graphics. Drawing and pointer hits both start from that list:
 * BuildDrawList goes through it forwards and lets each visible graphic append quads, while
 * RaycastAll goes through it backwards so the topmost graphic answers first. The walk down a tree
 * carries group values and a scroll clip by value, so a branch cannot affect its siblings.
 * Canvases have to be registered before their graphics can appear, and the default font is looked
 * up the first time metrics or the draw font are asked for.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontChainMetrics.h"
#include "engine/ui/FontMaterial.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UI
{

namespace
{

struct State
{
    glm::vec2 screen{720.0f, 1280.0f};
    std::shared_ptr<IFontMetrics> metrics;
    // Set once the font question is settled, by the lookup or by SetFontMetrics; while true, the
    // default font is not consulted.
    bool fontLooked = false;
    Engine::Font* drawFont = nullptr;
    StyleSheet styles;
    std::uint64_t stylesVersion = 1;
    SpriteAtlasRegistry sprites;
    // Handles in registration order, which decides between root canvases with equal sorting keys.
    std::vector<Handle<Canvas>> canvases;
};

State& S()
{
    // Built on first use, so code running during static initialisation can already reach it.
    static State state;
    return state;
}

void LookUpDefaultFont()
{
    State& s = S();
    if (s.fontLooked)
        return;
    // Set even when no default font turns up, so a font installed later is not picked up by this
    // lookup until Reset clears the flag.
    s.fontLooked = true;
    if (Engine::Font* font = Engine::Font::Default())
    {
        s.drawFont = font;
        if (!s.metrics)
            s.metrics = std::make_shared<FontChainMetrics>(*font);
    }
    if (!s.metrics)
        s.metrics = std::make_shared<FixedAdvanceFontMetrics>();
}

// What an object inherits from its ancestors during the walk. The defaults are neutral: full
// alpha, both flags true and no clip.
struct GroupState
{
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    UIRect clip;
};

UIRect Intersect(const UIRect& a, const UIRect& b)
{
    const glm::vec2 min = glm::max(a.min, b.min);
    // The size is held at zero when the rectangles do not meet. On one axis, 0..100 with 60..200
    // gives start 60 and size 40; 0..100 with 150..200 would give -50 and becomes 0.
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, glm::vec2(0.0f))};
}

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b)
{
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    return {x0, y0, std::max(std::min(a.Right(), b.Right()) - x0, 0.0f), std::max(std::min(a.Bottom(), b.Bottom()) - y0, 0.0f)};
}

// A scroll view shows its content only inside its viewport (its own rectangle when it has none).
void ClipToScrollView(SceneObject& object, GroupState& groups)
{
    auto* scroll = object.GetComponent<ScrollRect>();
    if (scroll == nullptr || !scroll->Enabled())
        return;
    UiRect* view = scroll->viewport.Get();
    const UIRect rect = (view != nullptr ? *view : RectOf(object)).WorldRect();
    // Nested scroll views narrow the clip further, so inner content cannot show outside the outer
    // viewport.
    groups.clip = groups.clipped ? Intersect(groups.clip, rect) : rect;
    groups.clipped = true;
}

// Graphics sorted as one block: those of a root canvas, or of a nested canvas with
// overrideSorting, in tree order.
struct Batch
{
    int sortingLayer;
    std::int64_t sortingOrder;
    std::vector<GraphicEntry> entries;
};

// Visits an object before its children, so parents are drawn beneath them. An inactive object ends
// the walk for its whole subtree.
void Walk(SceneObject& object, GroupState groups, std::size_t batch, std::vector<Batch>& batches)
{
    if (!object.ActiveInHierarchy() || !object.IsAlive())
        return;
    std::vector<CanvasGroup*> found;
    object.GetComponents<CanvasGroup>(found);
    for (CanvasGroup* group : found)
    {
        if (!group->Enabled())
            continue;
        if (group->ignoreParentGroups)
        {
            // Only the groups' values start afresh; a scroll view above still clips.
            const GroupState clipping = groups;
            groups = GroupState{};
            groups.clipped = clipping.clipped;
            groups.clip = clipping.clip;
        }
        // Alpha multiplies down the tree, so 0.5 inside 0.5 gives 0.25, while one false flag holds
        // for everything below unless a group ignores its parents.
        groups.alpha *= group->alpha;
        groups.blocksRaycasts = groups.blocksRaycasts && group->blocksRaycasts;
        groups.interactable = groups.interactable && group->interactable;
    }
    if (auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled() && canvas->overrideSorting)
    {
        batches.push_back({canvas->sortingLayerId, canvas->sortingOrder, {}});
        // Batches are addressed by index because push_back may move the vector's elements, which
        // would leave a reference held by an outer call dangling.
        batch = batches.size() - 1;
    }
    std::vector<Graphic*> graphics;
    object.GetComponents<Graphic>(graphics);
    for (Graphic* graphic : graphics)
        if (graphic->Enabled())
            batches[batch].entries.push_back({graphic, groups.alpha, groups.blocksRaycasts, groups.interactable,
                                              batches[batch].sortingLayer, batches[batch].sortingOrder,
                                              groups.clipped, groups.clip});
    // Applied after the object's own graphics are recorded, so a scroll view's background is not
    // cut by its own viewport, only by those further up.
    ClipToScrollView(object, groups);
    for (SceneObject* child : object.Children())
        Walk(*child, groups, batch, batches);
}

} // namespace

glm::vec2 UISystem::ScreenSize() { return S().screen; }
void UISystem::SetScreenSize(glm::vec2 pixels) { S().screen = pixels; }

// The reference lasts until SetFontMetrics or Reset replaces the metrics, so it should not be kept
// across those calls.
const IFontMetrics& UISystem::FontMetrics()
{
    LookUpDefaultFont();
    return *S().metrics;
}

void UISystem::SetFontMetrics(std::shared_ptr<IFontMetrics> metrics)
{
    S().fontLooked = true;
    // Null selects the fixed advances, which keeps the dereference in FontMetrics valid.
    S().metrics = metrics ? std::move(metrics) : std::make_shared<FixedAdvanceFontMetrics>();
}

Engine::Font* UISystem::DrawFont()
{
    LookUpDefaultFont();
    return S().drawFont;
}

void UISystem::SetDrawFont(Engine::Font* font) { S().drawFont = font; }

StyleSheet& UISystem::Styles() { return S().styles; }

void UISystem::SetStyles(StyleSheet styles)
{
    S().styles = std::move(styles);
    // Labels compare versions to notice a new sheet; edits made through the reference from Styles
    // do not raise the number.
    ++S().stylesVersion;
}

std::uint64_t UISystem::StylesVersion() { return S().stylesVersion; }

SpriteAtlasRegistry& UISystem::Sprites() { return S().sprites; }

void UISystem::RegisterCanvas(Canvas* canvas)
{
    auto& list = S().canvases;
    // Handles of destroyed canvases are dropped here, and the search below keeps a canvas
    // registered twice from being walked twice.
    std::erase_if(list, [](const Handle<Canvas>& h) { return h.IsGone(); });
    if (std::find(list.begin(), list.end(), Handle<Canvas>(canvas)) == list.end())
        list.emplace_back(canvas);
}

void UISystem::UnregisterCanvas(Canvas* canvas)
{
    std::erase_if(S().canvases, [canvas](const Handle<Canvas>& h) { return h.IsGone() || h.Get() == canvas; });
}

std::vector<Canvas*> UISystem::RootCanvases()
{
    std::vector<Canvas*> roots;
    for (const auto& handle : S().canvases)
        if (Canvas* canvas = handle.Get(); canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            roots.push_back(canvas);
    return roots;
}

std::vector<GraphicEntry> UISystem::CollectGraphics()
{
    std::vector<Batch> batches;
    for (Canvas* root : RootCanvases())
    {
        batches.push_back({root->sortingLayerId, root->sortingOrder, {}});
        Walk(root->Owner(), GroupState{}, batches.size() - 1, batches);
    }
    // Stability keeps tree order for equal keys. A nested override canvas with the same layer and
    // order as its root still forms a later batch, so it draws above all of the root batch,
    // including siblings that follow it in the tree.
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        if (a.sortingLayer != b.sortingLayer)
            return a.sortingLayer < b.sortingLayer;
        return a.sortingOrder < b.sortingOrder;
    });
    std::vector<GraphicEntry> out;
    for (auto& batch : batches)
        out.insert(out.end(), batch.entries.begin(), batch.entries.end());
    return out;
}

std::vector<RaycastResult> UISystem::RaycastAll(glm::vec2 screenPoint)
{
    std::vector<GraphicEntry> entries = CollectGraphics();
    std::vector<RaycastResult> hits;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    {
        Graphic* graphic = it->graphic;
        // Alpha is not tested, so a graphic faded to zero can still take hits although
        // BuildDrawList skips it.
        if (!it->blocksRaycasts || !graphic->raycastTarget || !graphic->HitTest(screenPoint))
            continue;
        if (it->clipped && !it->clip.Contains(screenPoint))
            continue;
        bool accepted = true;
        for (SceneObject* at = &graphic->Owner(); at != nullptr && accepted; at = at->Parent())
        {
            std::vector<Component*> components;
            for (const auto& component : at->Components())
                if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get());
                    filter != nullptr && component->IsAlive() && component->Enabled())
                    accepted = filter->IsRaycastLocationValid(screenPoint);
            // Checked after the filters on this object, so the root canvas's own filters are still
            // asked before the climb ends.
            if (at->GetComponent<Canvas>() != nullptr && at->GetComponent<Canvas>()->IsRootCanvas())
                break;
        }
        if (!accepted)
            continue;
        RaycastResult hit;
        hit.object = Handle<SceneObject>(&graphic->Owner());
        hit.graphic = graphic;
        hit.index = static_cast<int>(hits.size());
        hits.push_back(hit);
    }
    return hits;
}

void UISystem::BuildDrawList(UiDrawList& list)
{
    for (const GraphicEntry& entry : CollectGraphics())
    {
        if (entry.alpha <= 0.0f)
            continue;
        // Populate appends to the shared list, so the quads from this index on belong to the
        // current graphic and receive its clip.
        const std::size_t first = list.quads.size();
        entry.graphic->Populate(list, entry.alpha);
        if (!entry.clipped)
            continue;
        const ScreenRect clip = Graphic::ToScreenRect(entry.clip);
        for (std::size_t i = first; i < list.quads.size(); ++i)
        {
            UiQuad& quad = list.quads[i];
            // A clip the graphic set on its own quad is narrowed, not replaced.
            quad.clip = quad.clipped ? Intersect(quad.clip, clip) : clip;
            quad.clipped = true;
        }
    }
}

void UISystem::Reset()
{
    State& s = S();
    s.screen = {720.0f, 1280.0f};
    s.metrics.reset();
    s.fontLooked = false;
    s.drawFont = nullptr;
    s.styles = StyleSheet{};
    // Raised instead of set back to 1, so a version remembered from before the reset does not
    // match the new one.
    ++s.stylesVersion;
    s.sprites.Clear();
    s.canvases.clear();
    FontMaterials::Reset();
}

} // namespace Engine::UI
