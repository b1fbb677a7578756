/*
 * Checks what focusing a facility does to its highlight and to the camera. The fixture installs a
 * recording camera service before the world starts, so the framings asked for during a test land
 * in its list of moves. A focus goes through the district or straight to the facility's Focusing
 * part; the tests then look up the facility's highlight and read its model copy, material and
 * framing size.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "simulation/CinemaTestWorld.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityHighlight.h"
#include "simulation/services/CameraService.h"

namespace
{

using CinemaTest::CinemaTestWorld;

// Remembers every focus asked of the camera.
class RecordingRig : public Lumora::CameraService
{
public:
    struct Move
    {
        glm::vec3 point;
        float size;
        float duration;
        std::optional<Corvane::Ease::Type> ease;
    };
    // In call order and not cleared during a test, so index 0 is the first focus asked for.
    std::vector<Move> moves;
    void FocusOnPosition(const glm::vec3& point, float size, float duration,
                         std::optional<Corvane::Ease::Type> ease) override
    {
        moves.push_back({point, size, duration, ease});
    }
};

class FacilityFocusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // World start is left to the tests, because one of them has to remove a model file before
        // it.
        Lumora::InstallCameraService(rig);
        world.LoadTables();
        world.OpenHall();
    }
    // Takes the rig out again, so that a later test does not send its focuses to this one.
    void TearDown() override { Lumora::InstallCameraService(nullptr); }

    static Lumora::FacilityHighlight* Highlight(Lumora::FacilityController& facility)
    {
        return Lumora::FacilityHighlight::Find(facility);
    }
    static std::vector<Engine::MeshRenderer*> Renderers(Engine::SceneObject& object)
    {
        std::vector<Engine::MeshRenderer*> found;
        object.GetComponentsInChildren<Engine::MeshRenderer>(found, true);
        return found;
    }

    std::shared_ptr<RecordingRig> rig = std::make_shared<RecordingRig>();
    CinemaTestWorld world;
};

TEST_F(FacilityFocusTest, AnUnbuiltFacilityShowsItsFirstLevelPulsingAndGetsItsOwnModelBack)
{
    world.Start();
    auto& hall = world.District(103);
    auto& seats = world.Facility(40003);
    // Level 0 makes the facility unbuilt.
    hall.UpdateFacility(40003, 0);

    hall.FocusTo(40003);
    Lumora::FacilityHighlight* highlight = Highlight(seats);
    ASSERT_NE(highlight, nullptr);
    Engine::SceneObject* copy = highlight->FocusModel();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    // The copy hangs under the facility itself and so follows its placement.
    EXPECT_EQ(copy->Parent(), &seats.Owner());
    for (Engine::MeshRenderer* renderer : Renderers(*copy))
        EXPECT_EQ(renderer->material, highlight->HighlightMaterial());
    const float start = highlight->HighlightMaterial()->Tint().a;
    // The pulse starts at an alpha of 0.39 and must have risen 21 frames later.
    EXPECT_FLOAT_EQ(start, 0.39f);
    world.RunFrames(21);
    EXPECT_GT(highlight->HighlightMaterial()->Tint().a, start);

    hall.DeFocusCurrent();
    EXPECT_EQ(highlight->FocusModel(), nullptr);
    // The pointer is still read after the defocus: the copy is switched off and kept for reuse,
    // not destroyed.
    EXPECT_FALSE(copy->ActiveSelf()) << "back in its pool";
    // The copy goes back as a plain model: nothing of the highlight stays on it.
    for (Engine::MeshRenderer* renderer : Renderers(*copy))
        EXPECT_NE(renderer->material, highlight->HighlightMaterial());
    EXPECT_FALSE(seats.Focusing().IsFocusing());
}

TEST_F(FacilityFocusTest, TwoFocusedFacilitiesNeverShareAMaterial)
{
    world.Start();
    auto& queue = world.Facility(40002);
    auto& seats = world.Facility(40003);
    queue.Focusing().Focus();
    seats.Focusing().Focus();
    ASSERT_NE(Highlight(queue)->FocusModel(), nullptr);
    ASSERT_NE(Highlight(seats)->FocusModel(), nullptr);
    const auto& a = Highlight(queue)->HighlightMaterial();
    const auto& b = Highlight(seats)->HighlightMaterial();
    EXPECT_NE(a, b);
    // Tinting the shared material would make everything drawn with it pulse as well.
    EXPECT_NE(a, Engine::Material::Shared());
    queue.Focusing().DeFocus();
    // The other pulse goes on untouched.
    ASSERT_NE(Highlight(seats)->HighlightMaterial(), nullptr);
    const float before = b->Tint().a;
    world.RunFrames(5);
    // Asks only for a change, not for a direction.
    EXPECT_NE(b->Tint().a, before);
}

TEST_F(FacilityFocusTest, UpgradingAFocusedFacilityRefreshesItsCopy)
{
    world.Start();
    auto& hall = world.District(103);
    hall.UpdateFacility(40002, 0);
    hall.FocusTo(40002);
    auto* highlight = Highlight(world.Facility(40002));
    // Kept by value, so that the comparison below is with the material from before the upgrade
    // even after the highlight has replaced its own.
    Engine::MaterialPtr blue = highlight->HighlightMaterial();
    hall.UpdateFacility(40002, 1);
    ASSERT_NE(highlight->FocusModel(), nullptr);
    EXPECT_NE(highlight->HighlightMaterial(), blue) << "a new copy with a new material";
    EXPECT_TRUE(world.Facility(40002).Model().Shown()->ActiveSelf()) << "a built facility keeps its own model";
}

TEST_F(FacilityFocusTest, TheMainBodyIsFramedWithItsMarginAndShowsNoCopy)
{
    world.Start();
    auto& hall = world.District(103);
    auto& mainBody = world.Facility(40001);
    hall.FocusTo(40001);
    EXPECT_TRUE(mainBody.Focusing().IsFocusing());
    ASSERT_NE(Highlight(mainBody), nullptr);
    EXPECT_EQ(Highlight(mainBody)->FocusModel(), nullptr);
    ASSERT_EQ(rig->moves.size(), 1u);
    const float own = Highlight(mainBody)->InitFocusSize();
    // The main body's own size is doubled and then held between 5 and 35: a size of 10 would give
    // 20, 1 would give 5 and 20 would give 35.
    EXPECT_FLOAT_EQ(rig->moves[0].size, std::clamp(own * 2.0f, 5.0f, 35.0f));
    EXPECT_EQ(rig->moves[0].duration, 0.0f);
    EXPECT_EQ(rig->moves[0].ease, Corvane::Ease::Type::QuartOut);
    hall.DeFocusCurrent();
    EXPECT_FALSE(mainBody.Focusing().IsFocusing());
}

TEST_F(FacilityFocusTest, TheFramingIsComputedOnceAndClampedToTheZoomRange)
{
    world.Start();
    auto& queue = world.Facility(40002);
    // Large enough to push the framing size past its upper limit of 35.
    queue.cameraOffsetSize = 100.0f;
    queue.Focusing().Focus();
    queue.Focusing().DeFocus();
    // A later change of the facility does not move its framing.
    queue.cameraOffsetSize = 0.0f;
    // Had the second focus computed the framing again, the new position would show in its point
    // and the smaller offset could show in its size.
    queue.Owner().SetPosition({50.0f, 0.0f, 50.0f});
    queue.Focusing().Focus();
    ASSERT_EQ(rig->moves.size(), 2u);
    EXPECT_FLOAT_EQ(rig->moves[0].size, 35.0f);
    EXPECT_EQ(rig->moves[1].point, rig->moves[0].point);
    EXPECT_FLOAT_EQ(rig->moves[1].size, 35.0f);
}

TEST_F(FacilityFocusTest, AModelTemplateThatDoesNotLoadIsLoggedAndSkipped)
{
    std::filesystem::remove(Engine::Resources::Root() / "Models/M_40003.json");
    // Both steps come before Start: with the file gone but its template still cached, the model
    // could load all the same.
    Engine::Resources::ClearCache();
    world.Start();
    // Opened after Start, so that only messages from the focus itself count.
    Engine::ScopedLogCapture capture;
    auto& seats = world.Facility(40003);
    seats.Focusing().Focus();
    EXPECT_EQ(Highlight(seats)->FocusModel(), nullptr);
    EXPECT_TRUE(capture.Contains("40003"));
    EXPECT_EQ(rig->moves.size(), 1u) << "the camera still frames the facility";
    seats.Focusing().DeFocus();
}

} // namespace
