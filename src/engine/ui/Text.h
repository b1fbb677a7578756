#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace Engine::UI
{

// A label. With richText set its text is markup (see RichText.h); labels that show what a player
// typed (the cinema name) clear richText, or embed the text through EscapeRichText.
class Text : public Graphic
{
public:
    std::string text;
    bool richText = true;
    float fontSize = 24.0f;
    bool bold = false;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // The font material the label draws with (FontMaterials); empty: the default font.
    std::string fontMaterial;

    void SetText(std::string value) { text = std::move(value); }
    // Shows the text exactly as given, whatever it contains.
    void SetPlainText(std::string value)
    {
        richText = false;
        text = std::move(value);
    }

    const std::vector<RichRun>& Runs();
    // Laid out in the label's rectangle (own units, y down from its top-left corner).
    const TextLayout& Layout();
    float PreferredWidth();
    float PreferredHeight();
    // The id of the <link> under a screen point.
    std::optional<std::string> LinkAt(glm::vec2 screenPoint);

    void Populate(UiDrawList& list, float alpha) override;

private:
    struct Key
    {
        std::string text;
        bool richText;
        float fontSize;
        bool bold;
        Engine::Color color;
        TextAlignment alignment;
        bool wrap;
        float lineSpacing;
        glm::vec2 box;
        const IFontMetrics* metrics;
        std::uint64_t stylesVersion;
        std::string fontMaterial;
        bool operator==(const Key&) const = default;
    };
    void Refresh();

    std::optional<Key> key_;
    std::vector<RichRun> runs_;
    TextLayout layout_;
};

} // namespace Engine::UI
