#include "engine/UiFixture.h"
#include "engine/render/UiDrawList.h"

namespace
{

using Engine::UI::Image;

class RadialFill : public UiFixture
{
protected:
    RadialFill()
    {
        image = ImageBox("Ring", root, {200, 200})->GetComponent<Image>();
        image->type = Image::Type::Filled;
        image->fillMethod = Image::FillMethod::Radial360;
        Frame();
    }
    Engine::UiDrawList Draw()
    {
        Engine::UiDrawList list;
        image->Populate(list, 1.0f);
        return list;
    }

    Image* image = nullptr;
};

// Screen pixels: the box spans x 260..460 and y 540..740, y down.
TEST_F(RadialFill, ASectorCoversItsShareOfTheBoxAndNothingElse)
{
    struct Case
    {
        float amount;
        int origin;
        bool clockwise;
        Engine::ScreenRect within; // the part the sector may cover
        float share;
    };
    const Case cases[] = {
        {0.25f, 0, true, {260, 640, 100, 100}, 0.25f},  // from the bottom towards the left
        {0.25f, 0, false, {360, 640, 100, 100}, 0.25f}, // from the bottom towards the right
        {0.25f, 2, true, {360, 540, 100, 100}, 0.25f},  // from the top towards the right
        {0.5f, 1, true, {260, 640, 200, 100}, 0.5f},    // from the right through the bottom
        {0.125f, 0, true, {260, 640, 100, 100}, 0.125f},
        {0.0f, 0, true, {0, 0, 0, 0}, 0.0f},
    };
    for (const Case& c : cases)
    {
        image->fillAmount = c.amount;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        float area = 0.0f;
        for (const Engine::UiQuad& quad : Draw().quads)
        {
            area += quad.rect.width * quad.rect.height;
            EXPECT_GE(quad.rect.x, c.within.x - 0.01f);
            EXPECT_GE(quad.rect.y, c.within.y - 0.01f);
            EXPECT_LE(quad.rect.Right(), c.within.Right() + 0.01f);
            EXPECT_LE(quad.rect.Bottom(), c.within.Bottom() + 0.01f);
        }
        EXPECT_NEAR(area / (200.0f * 200.0f), c.share, 0.01f) << c.amount << " from " << c.origin;
    }
}

TEST_F(RadialFill, AFullRingIsOneQuadWithTheWholePicture)
{
    image->fillAmount = 1.0f;
    const Engine::UiDrawList list = Draw();
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].rect, (Engine::ScreenRect{260, 540, 200, 200}));
}

} // namespace
