/*
 * Checks the rules behind what the player sees: camera framing, district markers, the build burst,
 * the highlight pulse and pooled facility effects. Framing and markers are static functions of
 * their arguments, so tables of cases cover them without a scene. The burst and the pooled effects
 * need a Runtime, and the burst's timing is measured by running frames of a sixtieth of a second.
 * The pulse is advanced by hand, and the pool test points the global resource root at a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <glm/geometric.hpp>

#include "engine/app/Runtime.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "simulation/presentation/BuildEffectController.h"
#include "simulation/DistrictHint.h"
#include "simulation/presentation/FacilityEffectManager.h"
#include "simulation/presentation/FocusFraming.h"
#include "simulation/presentation/MaterialAlphaPulse.h"

namespace Lumora
{
namespace
{
using Cfg::Lumora::FacilityType;

TEST(FocusFramingTest, SizeTakesTheMarginAndStaysInTheZoomRange)
{
    const glm::vec2 zoom(5.0f, 35.0f);
    struct Case
    {
        const char* what;
        float initSize;
        float border;
        float expected;
    } cases[] = {
        {"main body margin", 6.0f, 0.5f, 12.0f},
        {"normal margin", 5.0f, 0.8f, 13.0f},
        {"below the range", 2.0f, 0.5f, 5.0f},
        {"a large facility is framed at the maximum", 30.0f, 0.8f, 35.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FocusFraming::FinalSize(c.initSize, c.border, zoom), c.expected) << c.what;
}

TEST(FocusFramingTest, OwnSizeComesFromTheFirstVisibleMesh)
{
    // With no visible mesh the size falls back to 5 here.
    EXPECT_FLOAT_EQ(FocusFraming::InitSize(2.0f, std::nullopt), 5.0f);
    // The larger horizontal extent is added to the first argument: 2 + 4 = 6. The height of 10 is
    // ignored.
    EXPECT_FLOAT_EQ(FocusFraming::InitSize(2.0f, glm::vec3(3.0f, 10.0f, 4.0f)), 6.0f);
    EXPECT_FLOAT_EQ(FocusFraming::InitSize(0.0f, glm::vec3(7.0f, 1.0f, 4.0f)), 7.0f);
}

TEST(FocusFramingTest, PointMovesBackAlongTheCameraHeading)
{
    // Pitch 60°: cos 0.5, so d = 0.1 × 10 × 1.777 / 0.5 = 3.554 back along the yaw.
    const glm::vec3 start(10.0f, 0.0f, 20.0f);
    const glm::vec3 straight = FocusFraming::FinalPosition(start, 0.1f, 10.0f, {60.0f, 0.0f, 0.0f});
    EXPECT_NEAR(straight.x, 10.0f, 1e-4f);
    EXPECT_NEAR(straight.z, 20.0f - 3.554f, 1e-3f);
    // At yaw 90° the camera looks along +x, so the same distance is taken from x and z stays put.
    const glm::vec3 turned = FocusFraming::FinalPosition(start, 0.1f, 10.0f, {60.0f, 90.0f, 0.0f});
    EXPECT_NEAR(turned.x, 10.0f - 3.554f, 1e-3f);
    EXPECT_NEAR(turned.z, 20.0f, 1e-3f);
    // A pitch written as a negative angle is normalised first: −300° is 60°.
    const glm::vec3 wrapped = FocusFraming::FinalPosition(start, 0.1f, 10.0f, {-300.0f, 0.0f, 0.0f});
    EXPECT_NEAR(wrapped.z, straight.z, 1e-3f);
    // With a zero offset factor the point must come back unchanged, hence the exact comparison.
    EXPECT_EQ(FocusFraming::FinalPosition(start, 0.0f, 10.0f, {60.0f, 45.0f, 0.0f}), start);
}

TEST(DistrictHintRulesTest, EachDistrictKindHasItsMarker)
{
    struct Case
    {
        FacilityType mainBody;
        std::optional<HintType> hint;
    } cases[] = {
        {FacilityType::EntranceSquareMainBody, std::nullopt}, {FacilityType::TicketCenterMainBody, std::nullopt},
        {FacilityType::HallMainBody, std::nullopt},           {FacilityType::FoodCounterMainBody, HintType::CanUpdate},
        {FacilityType::RestroomMainBody, HintType::CanUpdate}, {FacilityType::ArcadeHallMainBody, HintType::CanUpdate},
        {FacilityType::LoungeMainBody, HintType::CanUpdate},   {FacilityType::SouvenirShopMainBody, HintType::CanUpdate},
        {FacilityType::KTVMainBody, HintType::CanUpdate},      {FacilityType::ScreeningRoomMainBody, HintType::NoMovie},
        {FacilityType::ElectricRoomMainBody, HintType::PowerLow}, {FacilityType::FoodCounterCashier, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DistrictHint::HintTypeOf(c.mainBody), c.hint) << static_cast<int>(c.mainBody);
}

TEST(DistrictHintRulesTest, MarkersAreDueOnTheirConditions)
{
    struct Case
    {
        const char* what;
        HintType type;
        HintFacts facts;
        bool due;
    } cases[] = {
        {"can upgrade", HintType::CanUpdate, {.canUpgrade = true}, true},
        {"cannot upgrade", HintType::CanUpdate, {.canUpgrade = false}, false},
        {"under construction", HintType::CanUpdate, {.canUpgrade = true, .building = true}, false},
        {"room shows nothing", HintType::NoMovie, {.roomKnown = true, .lastMovieId = 0}, true},
        {"room plays a movie", HintType::NoMovie, {.roomKnown = true, .lastMovieId = 3001}, false},
        {"room information missing", HintType::NoMovie, {.roomKnown = false, .lastMovieId = 0}, false},
        {"spare power at the threshold", HintType::PowerLow, {.sparePower = 100.0f - 95.0f, .lowPowerThreshold = 5}, true},
        {"spare power above it", HintType::PowerLow, {.sparePower = 100.0f - 94.0f, .lowPowerThreshold = 5}, false},
        {"power overdrawn", HintType::PowerLow, {.sparePower = -3.0f, .lowPowerThreshold = 5}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DistrictHint::IsDue(c.type, c.facts), c.due) << c.what;
}

TEST(BuildEffectTest, BurstShapeAndParticleCapFollowTheSize)
{
    // Twice the bounds of a 3 × 1 × 2 model, and of a 10 × 4 × 10 one.
    EXPECT_EQ(BuildEffectController::ShapeOf({6.0f, 2.0f, 4.0f}), glm::vec3(6.0f, 4.0f, 2.0f));
    EXPECT_EQ(BuildEffectController::MaxParticlesOf({6.0f, 2.0f, 4.0f}), 10);
    EXPECT_EQ(BuildEffectController::ShapeOf({20.0f, 8.0f, 20.0f}), glm::vec3(20.0f, 20.0f, 8.0f));
    EXPECT_EQ(BuildEffectController::MaxParticlesOf({20.0f, 8.0f, 20.0f}), 25);
    // Small models still get 10 particles, which is the floor of the cap.
    EXPECT_EQ(BuildEffectController::MaxParticlesOf({1.0f, 1.0f, 1.0f}), 10);
    // A NaN extent must also end at the floor, since converting NaN to an integer is undefined in
    // C++.
    EXPECT_EQ(BuildEffectController::MaxParticlesOf({NAN, 1.0f, 1.0f}), 10);
}

TEST(BuildEffectTest, ASecondShowMovesAndRestartsTheOneBurst)
{
    // The runtime is created before the scene objects, because its loop is what steps them below.
    Engine::Runtime runtime;
    auto* effect = Engine::SceneObject::Create("BuildEffect");
    auto* burstObject = Engine::SceneObject::Create("Burst", effect);
    auto* burst = burstObject->AddComponent<Engine::ParticleEmitter>();
    // The emitter must not start by itself, so that any particle seen later comes from Show.
    burst->playOnAwake = false;
    // The burst asks for 40 particles, more than either cap below, so the live count shows the cap
    // that Show has set.
    burst->bursts = {{0.0f, 40}};
    burst->lifetime = {0.5f, 1.0f};
    auto* controller = effect->AddComponent<BuildEffectController>();
    effect->SetActive(false);

    controller->Show({1.0f, 0.0f, 1.0f}, glm::vec3(0.0f), {6.0f, 2.0f, 4.0f});
    EXPECT_TRUE(effect->ActiveSelf());
    // The emitter's box runs x, height, depth.
    EXPECT_EQ(burst->shapeBox, glm::vec3(6.0f, 2.0f, 4.0f));
    runtime.Loop().RunFrame(1.0 / 60.0);
    EXPECT_EQ(burst->AliveCount(), 10);
    // Together with the frame above this makes 90 frames, or 1.5 seconds. Particles live one
    // second at most, so none is left, but the effect's own two seconds are still running.
    for (int i = 0; i < 89; ++i)
        runtime.Loop().RunFrame(1.0 / 60.0);
    EXPECT_EQ(burst->AliveCount(), 0);
    // Half a second of the first show remains here. If its timer were not restarted, the effect
    // would vanish 30 frames into the second show.
    controller->Show({5.0f, 0.0f, 5.0f}, glm::vec3(0.0f), {20.0f, 8.0f, 20.0f});
    EXPECT_EQ(burst->maxParticles, 25);
    EXPECT_EQ(effect->Position(), glm::vec3(5.0f, 0.0f, 5.0f));
    runtime.Loop().RunFrame(1.0 / 60.0);
    EXPECT_EQ(burst->AliveCount(), 25);
    // Two seconds from the second show, not the first.
    for (int i = 0; i < 89; ++i)
        runtime.Loop().RunFrame(1.0 / 60.0);
    // Now 1.5 seconds into the second show and 3 seconds after the first.
    EXPECT_TRUE(effect->ActiveSelf());
    // Forty more frames bring the second show to 130 frames, about 2.17 seconds, just past its
    // end.
    for (int i = 0; i < 40; ++i)
        runtime.Loop().RunFrame(1.0 / 60.0);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST(MaterialAlphaPulseTest, FadesThereAndBackWithoutEnd)
{
    auto material = std::make_shared<Engine::Material>("FacilityHighlight");
    MaterialAlphaPulse pulse;
    pulse.Start(material, 0.39f, 0.75f, 0.7f);
    // Start applies the first alpha at once, before any Advance.
    EXPECT_FLOAT_EQ(material->Tint().a, 0.39f);
    pulse.Advance(0.35f);
    // Half of the 0.7 second leg is done: 0.39 + 0.36 / 2 = 0.57.
    EXPECT_NEAR(material->Tint().a, 0.57f, 1e-5f);
    pulse.Advance(0.35f);
    EXPECT_NEAR(material->Tint().a, 0.75f, 1e-5f);
    pulse.Advance(0.35f);
    // Half a leg past the peak the alpha is on its way down, so it passes the same middle value
    // again.
    EXPECT_NEAR(material->Tint().a, 0.57f, 1e-5f);
    // A long frame over several turns lands where the loop would be.
    pulse.Advance(0.7f * 3.0f);
    // The total is now 1.05 + 2.1 = 3.15 seconds, or 4.5 legs of 0.7, which is the middle of a leg
    // again. Handling just one turn per call would miss it.
    EXPECT_NEAR(material->Tint().a, 0.57f, 1e-5f);
    pulse.Kill();
    // After Kill the alpha stays where it was: it is not reset, and further time no longer moves
    // it.
    pulse.Advance(0.2f);
    EXPECT_NEAR(material->Tint().a, 0.57f, 1e-5f);
}

} // namespace
} // namespace Lumora

namespace Lumora
{
namespace
{
TEST(FacilityEffectManagerTest, OneTemplateSharedByManyCustomersGrowsItsOnePool)
{
    // The resource root is global, so the old one is kept and put back at the end for the tests
    // that follow.
    const std::filesystem::path before = Engine::Resources::Root();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lumora-effects-test";
    std::filesystem::create_directories(folder / "Effects");
    // The stream is a temporary that closes at the end of this statement, so the template is fully
    // written before the manager loads it.
    std::ofstream(folder / "Effects/Dust.json") << R"({"name": "Dust"})";
    Engine::Resources::SetRoot(folder);
    Engine::Runtime runtime;
    auto* manager = FacilityEffectManager::Instance();
    const std::string effect = "Effects/Dust";
    Engine::SceneObject* first = manager->Show(effect, {1.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 0.0f});
    Engine::SceneObject* second = manager->Show(effect, {3.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 1.0f});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The first object is still active when the second is asked for, so the pool has to grow to
    // two instead of handing out the same one.
    EXPECT_EQ(manager->PoolOf(effect)->pooledObjects.size(), 2u);
    EXPECT_EQ(first->Position(), glm::vec3(1.0f, 0.0f, 2.0f));
    // A dot product of 1 means the object faces exactly the direction it was given.
    EXPECT_NEAR(glm::dot(first->Forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);
    // Given back by deactivating, it is handed out again.
    first->SetActive(false);
    // A zero direction gives no heading to turn to, yet the call must still return the pooled
    // object.
    EXPECT_EQ(manager->Show(effect, glm::vec3(0.0f), glm::vec3(0.0f)), first);
    EXPECT_EQ(manager->PoolOf(effect)->pooledObjects.size(), 2u);
    // No template exists under this path, so the result is null and callers have to check for it.
    EXPECT_EQ(manager->Show("Effects/Missing", glm::vec3(0.0f), glm::vec3(0.0f)), nullptr);
    // The root is switched back before the folder is deleted, so it does not point at a missing
    // directory.
    Engine::Resources::SetRoot(before);
    std::filesystem::remove_all(folder);
}
} // namespace
} // namespace Lumora
