/*
 * Checks fonts that are picked by material name from JSON definitions. The fixture loads the
 * definitions, a label names its material, and both measuring and drawing go through the font
 * found for that name. A name that is empty, unknown or without a usable font file leads to the UI
 * system's default font.
 */
#include "engine/ui/FontMaterial.h"

#include "UiFixture.h"
#include "engine/ui/Text.h"

namespace
{

using Engine::UI::FontMaterials;

// Besides a good entry there is one with a path that does not exist, one without a name and one
// whose face index is text. The faulty ones must not stop the others from loading.
constexpr const char* Definitions = R"({"materials": [
    {"name": "Heavy", "faces": [{"path": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}]},
    {"name": "Nowhere", "faces": [{"path": "/no/such/font.ttf", "index": 0}]},
    {"faces": []},
    {"name": "Odd", "faces": [{"path": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "index": "x"}]}
]})";

class FontMaterialTest : public UiFixture
{
protected:
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    FontMaterialTest() { EXPECT_TRUE(FontMaterials::LoadDefinitions(Definitions)); }

    Engine::UI::Text* Label(const char* material)
    {
        auto* object = Box("Label", root, {600, 60});
        auto* text = object->AddComponent<Engine::UI::Text>();
        text->text = "Lumora";
        // Keeps the text on one line, so its width can be compared with a plain MeasureWidth of
        // the same string.
        text->wrap = false;
        text->fontMaterial = material;
        return text;
    }
};

TEST_F(FontMaterialTest, ALabelLaysOutAndDrawsWithItsMaterialsFaceAndFallsBackToTheDefault)
{
    Engine::Font* heavy = FontMaterials::DrawFont("Heavy");
    ASSERT_NE(heavy, nullptr);
    EXPECT_NE(heavy, Engine::UI::UISystem::DrawFont());
    EXPECT_EQ(FontMaterials::DrawFont("Heavy"), heavy) << "opened once, with one glyph cache";

    for (const char* fallback : {"", "Nowhere", "Unknown"})
    {
        SCOPED_TRACE(fallback);
        EXPECT_EQ(FontMaterials::DrawFont(fallback), Engine::UI::UISystem::DrawFont());
        // Comparing addresses shows that the very same metrics object is used, not just one with
        // equal numbers.
        EXPECT_EQ(&FontMaterials::Metrics(fallback), &Engine::UI::UISystem::FontMetrics());
    }
    EXPECT_TRUE(FontMaterials::IsDefined("Odd")) << "a face index that is no number reads as the first face";
    EXPECT_NE(FontMaterials::DrawFont("Odd"), Engine::UI::UISystem::DrawFont());

    // The default here is the fixed-advance stand-in; the heavy face measures its own glyphs, and a
    // change of material lays the label out again.
    Engine::UI::Text* label = Label("");
    const float plainWidth = label->PreferredWidth();
    // Nothing is called to refresh the label after this assignment; the next PreferredWidth has to
    // notice the change by itself.
    label->fontMaterial = "Heavy";
    const float heavyWidth = label->PreferredWidth();
    EXPECT_NE(heavyWidth, plainWidth);
    EXPECT_FLOAT_EQ(heavyWidth, heavy->MeasureWidth(std::string_view("Lumora"), label->fontSize));
}

TEST_F(FontMaterialTest, DefinitionsThatDoNotReadKeepNothing)
{
    // In turn: no text, a root that is not an object, a list of the wrong type, and a syntax
    // error.
    for (const char* broken : {"", "[]", "{\"materials\": 3}", "{not json"})
    {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(FontMaterials::LoadDefinitions(broken));
    }
    EXPECT_TRUE(FontMaterials::IsDefined("Heavy")) << "a broken text leaves the last good definitions";
}

} // namespace
