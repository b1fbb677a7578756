#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI
{

// A sprite (by name, from the loaded atlases) or a flat colour; filled images show only a part
// (progress bars, radial cool-downs).
class Image : public Graphic
{
public:
    enum class Type
    {
        Simple,
        Filled,
    };
    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial360,
    };

    std::string spriteName;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal and vertical: 0 left / bottom, 1 right / top. Radial360: where the sector
    // starts, 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true; // Radial360
    // Shifts and repeats the sprite inside the rectangle (scrolling backgrounds); the texture
    // wraps where the renderer repeats it.
    glm::vec2 uvOffset{0.0f};
    glm::vec2 uvTiling{1.0f};
    // Drawn in greys of the same brightness, so one sprite serves the active and the greyed look.
    bool greyOut = false;

    void SetSprite(std::string name) { spriteName = std::move(name); }
    const Sprite* CurrentSprite() const;
    // Resizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    void SetFillAmount(float amount);

    bool HitTest(glm::vec2 screenPoint) override;
    void Populate(UiDrawList& list, float alpha) override;

    // ---- the image's own material: named values a shader of the UI reads. The cut-out shaders
    // leave a hole in the image, centred at "_Center" (x, y in the rectangle's own units from its
    // pivot): a rectangle of half sizes "_SliderX" and "_SliderY", or a circle of radius "_Slider".
    static constexpr const char* CutoutRectShader = "UI/CutoutRect";
    static constexpr const char* CutoutCircleShader = "UI/CutoutCircle";
    MaterialPtr material;
    // The hole the material asks for, in draw-list pixels; none without a cut-out material.
    UiCutout Cutout();

private:
    void PopulateRadial(UiDrawList& list, const UiQuad& whole, const UIRect& rect);
};

} // namespace Engine::UI
