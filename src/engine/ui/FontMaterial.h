#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/ui/FontMetrics.h"

namespace Engine::UI
{

// Named font materials a label may draw with instead of the default font: each is a chain of
// faces (a heavier cut, another script's face), opened on first use with a glyph cache of its
// own. The names and their faces are data ("UI/FontMaterials"), read on the first lookup.
class FontMaterials
{
public:
    struct Definition
    {
        std::string name;
        std::vector<Engine::Font::FaceSource> faces;
    };

    // {"materials": [{"name": "...", "faces": [{"path": "...", "index": 0}]}]}; false (logged)
    // when the text does not read. Replaces every definition and drops the opened fonts.
    static bool LoadDefinitions(std::string_view json);
    static void Define(Definition definition);
    static bool IsDefined(std::string_view name);
    // Forgets definitions and fonts; the next lookup reads the data again.
    static void Reset();

    // The material's font; the default font for an empty name, a name without a definition or
    // faces that cannot be opened (logged when first tried).
    static Engine::Font* DrawFont(std::string_view name);
    // The metrics labels of the material are laid out with.
    static const IFontMetrics& Metrics(std::string_view name);
};

} // namespace Engine::UI
