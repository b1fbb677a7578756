/*
 * Checks a bubble that appears over a building at intervals and pays a share of the day's profit
 * when tapped. Open builds the cinema world and the bubble's canvas, Play moves time on, and Tap
 * clicks the button. The tap pays at once and sends icons flying; HeldFlights catches these, so a
 * test decides when they land. The interval runs on real time and the growth on game time, which
 * the tests separate with the time scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/tween/TweenManager.h"
#include "simulation/CinemaTestWorld.h"
#include "simulation/DistrictsManager.h"
#include "simulation/movies/CurrentGameConfig.h"
#include "world/fly/FlyItems.h"
#include "world/special/SpecialBuildingShop.h"

namespace
{

using CinemaTest::CinemaTestWorld;
using namespace Lumora;

constexpr double Frame = 1.0 / 60.0;

// Flights held in the air until the test lands them.
class HeldFlights final : public FlyItems
{
public:
    struct Flight
    {
        FlyItemType type;
        int count;
        std::function<void()> landed;
    };
    std::vector<Flight> flights;

    // Keeps the callback instead of calling it, so the state between the tap and the landing can
    // be checked.
    void FlyFromScreenPoint(FlyItemType type, glm::vec2, int count, std::function<void()> onFlyDone) override
    {
        flights.push_back({type, count, std::move(onFlyDone)});
    }
    void FlyParticleFromWorldPos(FlyItemType, const glm::vec3&, std::function<void()>) override {}
    void PlayParticleBomb(ParticleBombType) override {}
};

// The bubble's canvas as the shipped template holds it, over the small test cinema with its hall
// open (so the day's profit estimate is above 0) or before any cinema runs (an estimate of 0).
class SpecialBuildingShopTest : public ::testing::Test
{
protected:
    void Open(bool cinema)
    {
        world.LoadTables();
        if (cinema)
        {
            world.OpenHall();
            world.Start();
        }
        // The tweens are made ready before the shop is activated, since its bubble grows through
        // one.
        Corvane::TweenManager::Init(10, 5, 0, false);
        FlyItems::Install(flights);
        Engine::SceneObject* root = Engine::SceneObject::Create("SpecialBuilding");
        // Inactive while the button and the text are assigned, so the shop doesn't start up with
        // null fields. The one frame run at the end of Open lets it settle.
        root->SetActive(false);
        Engine::SceneObject* anchor = Engine::SceneObject::Create("Anchor", root);
        Engine::SceneObject* bubble = Engine::SceneObject::Create("Bubble", anchor);
        Engine::SceneObject* amount = Engine::SceneObject::Create("Amount", anchor);
        shop = root->AddComponent<SpecialBuildingShop>();
        shop->cashClaim = bubble->AddComponent<Engine::UI::Button>();
        shop->cashCount = amount->AddComponent<Engine::UI::Text>();
        shop->cashAnim = amount;
        root->SetActive(true);
        world.RunFrames(1);
    }
    ~SpecialBuildingShopTest() override
    {
        FlyItems::Install(nullptr);
        // Done in the destructor so that a test stopped early by a failed ASSERT doesn't leave
        // time standing still for the next one.
        Engine::Time::SetTimeScale(1.0f);
    }

    // Rounds to whole frames, because 0.7 / Frame may come out just under 42 and a plain cast
    // would drop a frame.
    void Play(double seconds) { world.RunFrames(static_cast<int>(std::lround(seconds / Frame))); }
    float Scale() const { return shop->cashClaim->Owner().LocalScale().x; }
    std::int32_t Cash() const { return Corvane::RecordManager::Data().Cash(); }
    // The tests read the cash straight after this, so the click handlers have to run within the
    // call.
    void Tap() { shop->cashClaim->onClick.CallLater(); }
    std::int32_t Expected() const
    {
        // There is no manager before a cinema runs, and the profit then counts as 0.
        const DistrictsManager* districts = DistrictsManager::Existing();
        return SpecialBuildingShop::Payment(districts != nullptr ? districts->GetTotalProfitPerDay() : 0.0f,
                                            CurrentGameConfig().HotDogProfitPercent);
    }

    CinemaTestWorld world;
    std::shared_ptr<HeldFlights> flights = std::make_shared<HeldFlights>();
    SpecialBuildingShop* shop = nullptr;
};

TEST(SpecialBuildingPayment, IsTheShareOfTheDaysProfitTruncatedTowardZero)
{
    const struct
    {
        float profit;
        float percent;
        std::int32_t paid;
    } cases[] = {
        {1000.0f, 0.02f, 20},
        {2495.0f, 0.02f, 49}, // 49.9 pays the whole number below
        {49.0f, 0.02f, 0},    // 0.98
        {0.0f, 0.02f, 0},
        {-5000.0f, 0.02f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0.02f, 0},
        {std::numeric_limits<float>::infinity(), 0.02f, std::numeric_limits<std::int32_t>::max()},
        {1.0e12f, 0.02f, std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpecialBuildingShop::Payment(c.profit, c.percent), c.paid) << c.profit << " x " << c.percent;
}

TEST_F(SpecialBuildingShopTest, GrowsEveryIntervalOnceAndATapPaysAndRestartsTheInterval)
{
    Open(true);
    ASSERT_GT(Expected(), 0);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(shop->cashAnim->ActiveSelf());
    Play(29.5);
    EXPECT_FALSE(shop->BubbleShown()) << "not due before the interval";
    // Brings the time to 30.8 s: due at 30 and grown by 30.6.
    Play(0.6 + 0.7);
    EXPECT_FLOAT_EQ(Scale(), 2.0f) << "grown within 0.6 s of coming due";
    EXPECT_FLOAT_EQ(shop->cashClaim->Owner().LocalScale().z, 1.0f);
    // More than two further intervals go by without a tap, and they must neither restart the
    // growth nor add to it.
    Play(70.0);
    EXPECT_FLOAT_EQ(Scale(), 2.0f) << "an untapped bubble stays as it is";

    const std::int32_t before = Cash();
    Tap();
    // The money arrives with the tap, while the icons are still in the air; their landing only
    // hides the amount.
    EXPECT_EQ(Cash(), before + Expected());
    EXPECT_FALSE(shop->BubbleShown());
    EXPECT_TRUE(shop->cashAnim->ActiveSelf());
    ASSERT_EQ(flights->flights.size(), 1u);
    EXPECT_EQ(flights->flights[0].type, FlyItemType::Cash);
    EXPECT_EQ(flights->flights[0].count, SpecialBuildingShop::FlyingIcons);
    flights->flights[0].landed();
    EXPECT_FALSE(shop->cashAnim->ActiveSelf()) << "the amount goes when the icons land";

    // Tells the two ways of counting apart. The tap came at about 100.8 s, so on a fixed grid of
    // 30 s the next bubble would be due at 120 s, only 19.2 s later, and would show here.
    Play(29.5);
    EXPECT_FALSE(shop->BubbleShown()) << "the interval counts from the tap";
    Play(1.3);
    EXPECT_TRUE(shop->BubbleShown());
}

TEST_F(SpecialBuildingShopTest, WithoutProfitATapPaysNothingAndStillSendsItsIcons)
{
    Open(false);
    ASSERT_EQ(Expected(), 0);
    Play(31.0);
    ASSERT_TRUE(shop->BubbleShown());
    const std::int32_t before = Cash();
    Tap();
    EXPECT_EQ(Cash(), before);
    EXPECT_EQ(shop->cashCount->text, "0");
    ASSERT_EQ(flights->flights.size(), 1u);
    EXPECT_EQ(flights->flights[0].count, SpecialBuildingShop::FlyingIcons);
}

TEST_F(SpecialBuildingShopTest, ADueBubbleWaitsWhileTheGameStandsStill)
{
    Open(true);
    Engine::Time::SetTimeScale(0.0f);
    // Three intervals pass in real time. Once time moves again 0.7 s is enough for the full size,
    // so the bubble was already due and no new interval had to run.
    Play(95.0);
    EXPECT_FALSE(shop->BubbleShown()) << "the interval runs, the growth does not";
    Engine::Time::SetTimeScale(1.0f);
    Play(0.7);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

TEST_F(SpecialBuildingShopTest, ATapWhileTheBubbleGrowsPaysOnceInTheInterval)
{
    Open(true);
    // 0.3 s after coming due is halfway through the growth of 0.6 s.
    Play(30.3);
    ASSERT_TRUE(shop->BubbleShown());
    ASSERT_LT(Scale(), 2.0f) << "still growing";
    const std::int32_t before = Cash();
    Tap();
    // Long enough for the growth to have finished. If the tap left it running, it would bring the
    // bubble back.
    Play(5.0);
    EXPECT_FALSE(shop->BubbleShown()) << "the growth ends with the tap";
    // The bubble is hidden and not yet due again, so this second tap must add no cash and send no
    // icons.
    Tap();
    EXPECT_EQ(Cash(), before + Expected());
    EXPECT_EQ(flights->flights.size(), 1u);
}

} // namespace
