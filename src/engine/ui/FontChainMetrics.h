#pragma once

#include "engine/text/Font.h"
#include "engine/ui/FontMetrics.h"

namespace Engine::UI
{

// Adapts a FreeType font chain to the layout's questions.
class FontChainMetrics final : public IFontMetrics
{
public:
    explicit FontChainMetrics(Engine::Font& font) : font_(font) {}
    float Advance(char32_t codepoint, float pixelSize, bool bold) const override
    {
        float advance = font_.GetGlyph(codepoint, pixelSize).advance;
        // The chain has no bold faces; bold glyphs are drawn widened by a pixel.
        return bold ? advance + 1.0f : advance;
    }
    float LineHeight(float pixelSize) const override { return font_.Metrics(pixelSize).lineHeight; }
    float Ascent(float pixelSize) const override { return font_.Metrics(pixelSize).ascender; }

private:
    Engine::Font& font_;
};

} // namespace Engine::UI
