#pragma once

namespace Engine::UI
{

// What text layout needs of a font: advances and vertical metrics at a pixel size. The FreeType
// font answers these headless, so layout is the same with and without a window.
class IFontMetrics
{
public:
    virtual ~IFontMetrics() = default;
    virtual float Advance(char32_t codepoint, float pixelSize, bool bold) const = 0;
    virtual float LineHeight(float pixelSize) const = 0;
    virtual float Ascent(float pixelSize) const = 0;
};

// Every glyph half an em wide (a full em for wide scripts): used when no font file is loaded and by
// tests that need advances they can compute by hand.
class FixedAdvanceFontMetrics final : public IFontMetrics
{
public:
    float Advance(char32_t codepoint, float pixelSize, bool bold) const override
    {
        float em = codepoint >= 0x2E80 ? 1.0f : 0.5f;
        return pixelSize * em * (bold ? 1.1f : 1.0f);
    }
    float LineHeight(float pixelSize) const override { return pixelSize * 1.25f; }
    float Ascent(float pixelSize) const override { return pixelSize; }
};

} // namespace Engine::UI
