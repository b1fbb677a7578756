/*
 * Checks how far the middle of the free band between the bars lies from the middle of the screen,
 * as a share of its height. The fixture builds a canvas with three anchors and gives them to the
 * shared provider, and the tests move anchors between reads to see when a value is measured and
 * when it is kept.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "world/camera/CameraAnchorProvider.h"

namespace
{

using Lumora::CameraAnchorProvider;

// A 720 x 1280 page with its three anchor points placed by their height above the bottom.
class CameraAnchorProviderTest : public ::testing::Test
{
protected:
    CameraAnchorProviderTest()
    {
        // The UI system is global, so it is reset before the canvas is built and again after the
        // test.
        Engine::UI::UISystem::Reset();
        root = Engine::SceneObject::Create("Canvas");
        Engine::UI::RectOf(*root);
        root->AddComponent<Engine::UI::Canvas>();
        root->AddComponent<Engine::UI::CanvasScaler>();
        provider = CameraAnchorProvider::Instance();
        provider->top = Anchor("Top", 1130);
        provider->bottom = Anchor("Bottom", 250);
        provider->bottomScreeningRoom = Anchor("RoomBottom", 400);
    }
    ~CameraAnchorProviderTest() override { Engine::UI::UISystem::Reset(); }

    Engine::UI::UiRect* Anchor(const char* name, float height)
    {
        auto* object = Engine::SceneObject::Create(name, root);
        auto& rect = Engine::UI::RectOf(*object);
        // Anchored to the middle of the bottom edge, so the vertical offset is the height above
        // the bottom.
        rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
        rect.anchorOffset = {0, height};
        return &rect;
    }

    Engine::Runtime runtime;
    Engine::SceneObject* root = nullptr;
    CameraAnchorProvider* provider = nullptr;
};

TEST_F(CameraAnchorProviderTest, TheFreeBandsAreMeasuredWhenFirstAskedFor)
{
    // The page settles after the provider exists; its first read sees where the bars ended up.
    provider->top->anchorOffset.y = 1100;
    // Half the band is (1100 - 250) / 2 = 425, its middle is at 675, and 35 / 1280 is about 0.027.
    EXPECT_FLOAT_EQ(provider->ScreenOffsetPercentNormal(), (250 + 425 - 640) / 1280.0f);
    EXPECT_FLOAT_EQ(provider->ScreenOffsetPercentRoom(), (400 + 350 - 640) / 1280.0f);

    // Once measured, the values stay.
    provider->top->anchorOffset.y = 1200;
    EXPECT_FLOAT_EQ(provider->ScreenOffsetPercentNormal(), (250 + 425 - 640) / 1280.0f);
}

TEST_F(CameraAnchorProviderTest, ABandBelowTheMiddleOrWithoutItsAnchorIsMeasuredAgainAtEveryRead)
{
    Engine::UI::UiRect* top = provider->top.Get();
    provider->top = nullptr;
    EXPECT_EQ(provider->ScreenOffsetPercentNormal(), 0.0f); // frames nothing off centre
    provider->top = top;
    // The middle is now (250 + 700) / 2 = 475, below 640, so the result is negative and is not
    // kept. The next read therefore sees the top at 1130 and gives 50 / 1280.
    top->anchorOffset.y = 700;
    EXPECT_LT(provider->ScreenOffsetPercentNormal(), 0.0f);
    provider->top->anchorOffset.y = 1130;
    EXPECT_FLOAT_EQ(provider->ScreenOffsetPercentNormal(), (250 + 440 - 640) / 1280.0f);
}

} // namespace
