#include "engine/UiFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiDrawList.h"

namespace
{

using Engine::UI::Image;

class ImageGreyOut : public UiFixture
{
};

// The switch travels with the image's quads to whatever back end draws them, filled or radial
// parts included, and the back ends count what they drew desaturated.
TEST_F(ImageGreyOut, AGreyedImageIsDrawnGreyAndTheOthersInColour)
{
    Image* greyed = ImageBox("Greyed", root, {100, 100}, {-200, 0})->GetComponent<Image>();
    Image* radial = ImageBox("Radial", root, {100, 100}, {0, 0})->GetComponent<Image>();
    Image* plain = ImageBox("Plain", root, {100, 100}, {200, 0})->GetComponent<Image>();
    greyed->greyOut = true;
    radial->greyOut = true;
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->fillAmount = 0.5f;
    Frame();

    Engine::UiDrawList list;
    greyed->Populate(list, 1.0f);
    const std::size_t greyedQuads = list.quads.size();
    radial->Populate(list, 1.0f);
    const std::size_t greyQuads = list.quads.size();
    plain->Populate(list, 1.0f);
    ASSERT_EQ(greyedQuads, 1u);
    ASSERT_GT(list.quads.size(), greyQuads);
    for (std::size_t i = 0; i < list.quads.size(); ++i)
        EXPECT_EQ(list.quads[i].greyOut, i < greyQuads) << i;

    Engine::NullRenderer renderer;
    renderer.RenderFrame(nullptr, Engine::RenderQueue{}, &list);
    EXPECT_EQ(renderer.Stats().uiQuads, list.quads.size());
    EXPECT_EQ(renderer.Stats().greyUiQuads, greyQuads);
}

} // namespace
