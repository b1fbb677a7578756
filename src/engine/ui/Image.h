#pragma once

#include <string>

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
    int fillOrigin = 0; // 0: left / bottom; 1: right / top
    float fillAmount = 1.0f;

    void SetSprite(std::string name) { spriteName = std::move(name); }
    const Sprite* CurrentSprite() const;
    // Resizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    void SetFillAmount(float amount);

    bool HitTest(glm::vec2 screenPoint) override;
    void Populate(UiDrawList& list, float alpha) override;
};

} // namespace Engine::UI
