/*
 * Builds facilities from generated JSON models and placements and checks which navigation cuts
 * their shown models end up with. Each test puts its files into the world's extraFiles before
 * StartAll and reads the result through CutsOf. A cut takes its size from the model's bounds or
 * from marker children, while a built main body ends up with no cut.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/NavComponents.h"
#include "engine/scene/SceneObject.h"
#include "simulation/CustomerTestWorld.h"
#include "simulation/FacilityController.h"

using CinemaTest::CustomerTestWorld;
using nlohmann::json;

namespace
{

constexpr std::int32_t Spots = 40003;
constexpr std::int32_t HallBody = 40001;

// The fixture's placements, with the spots turned by `yaw` degrees.
json Placements(const CustomerTestWorld& world, float yaw)
{
    json placements = json::object();
    for (const json& row : world.facilities)
    {
        const std::int32_t id = row["id"];
        json paths = json::object();
        // Starts at 1, so level 0 gets no prefab path; the other levels of a facility share one
        // model file.
        for (std::size_t level = 1; level < row["level_info"].size(); ++level)
            paths[std::to_string(level)] = "Models/M_" + std::to_string(id) + ".prefab";
        placements[std::to_string(id)] = {{"FacilityId", id},
                                          {"Position", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}}},
                                          {"Rotation", {{"x", 0.0}, {"y", id == Spots ? yaw : 0.0f}, {"z", 0.0}}},
                                          {"Scale", {{"x", 1.0}, {"y", 1.0}, {"z", 1.0}}},
                                          {"PrefabPaths", paths}};
    }
    return placements;
}

// A single box; with withCut it already carries a NavCut, which shows whether an existing cut is
// set anew or removed.
json Model(const json& size, bool withCut)
{
    json components = json::array({{{"type", "MeshRenderer"},
                                     {"parts", json::array({{{"shape", "box"}, {"size", size}, {"color", "#808080"}}})}}});
    if (withCut)
        components.push_back({{"type", "NavCut"}});
    return {{"name", "Model"}, {"components", components}};
}

json Marker(const std::string& name, const json& position, const json& scale)
{
    return {{"name", name},
            {"transform", {{"position", position}, {"scale", scale}}},
            {"components", json::array({{{"type", "CustomCut"}}})}};
}

std::vector<Engine::NavCut*> CutsOf(Lumora::FacilityController& facility)
{
    std::vector<Engine::NavCut*> cuts;
    // Without a shown model the list is simply empty, so an empty result alone does not prove that
    // a cut was removed.
    if (Engine::SceneObject* model = facility.Model().Shown())
        model->GetComponentsInChildren(cuts, true);
    return cuts;
}

TEST(FacilityCuts, AModelCutsItsGroundSizeWithMarginOrItsMarkersTurnedWithTheFacility)
{
    struct Case
    {
        const char* name;
        float yaw;
        bool customCut;
        json markers;
        bool modelHasCut;
        std::vector<glm::vec4> expected; // width, height, length, centre x; centre z below
        std::vector<float> centreZ;
    };
    // The 2 × 3 box gains 0.2 on each ground side, giving 2.2 × 3.2. A height of 0.5 comes out as
    // 1, while 2 stays 2. With a yaw of 90 the 4 × 1 marker at x = 1 becomes 1 × 4 at z = -1. In
    // the last case only the first marker is used, because the model brings one cut.
    const Case cases[] = {
        {"from the bounds: 2 × 3 on the ground and 0.5 high", 0.0f, false, json::array(), false,
         {{2.2f, 1.0f, 3.2f, 0.0f}}, {0.0f}},
        {"a marker on a facility turned a quarter: its x and z sizes exchange", 90.0f, true,
         json::array({Marker("Cut", {1.0, 0.0, 0.0}, {4.0, 2.0, 1.0})}), false, {{1.0f, 2.0f, 4.0f, 0.0f}}, {-1.0f}},
        {"two markers, a model that already has one cut: one is set", 0.0f, true,
         json::array({Marker("CutA", {0.0, 0.0, 0.0}, {1.0, 0.5, 2.0}), Marker("CutB", {2.0, 0.0, 0.0}, {3.0, 3.0, 3.0})}),
         true, {{1.0f, 1.0f, 2.0f, 0.0f}}, {0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CustomerTestWorld world;
        json children = c.markers;
        for (int i = 0; i < 2; ++i)
            children.push_back({{"name", "Point" + std::to_string(i)},
                                {"components", json::array({{{"type", "InteractionPoint"}}})}});
        world.SetTemplate(Spots, {{"PointType", 0}, {"customCut", c.customCut}}, children);
        // The path has to match the one Placements writes for 40003, without its ending.
        world.extraFiles.emplace_back("Models/M_40003", Model({2.0, 0.5, 3.0}, c.modelHasCut));
        world.extraFiles.emplace_back("FacilityModelInfoJson", Placements(world, c.yaw));
        world.StartAll();
        const auto cuts = CutsOf(world.Facility(Spots));
        // The loop below indexes the expected values by cut, so a differing count must stop the
        // test here.
        ASSERT_EQ(cuts.size(), c.expected.size());
        for (std::size_t i = 0; i < cuts.size(); ++i)
        {
            EXPECT_NEAR(cuts[i]->width, c.expected[i].x, 1e-4f);
            EXPECT_NEAR(cuts[i]->height, c.expected[i].y, 1e-4f);
            EXPECT_NEAR(cuts[i]->length, c.expected[i].z, 1e-4f);
            EXPECT_NEAR(cuts[i]->center.x, c.expected[i].w, 1e-4f);
            EXPECT_NEAR(cuts[i]->center.z, c.centreZ[i], 1e-4f);
        }
    }
}

TEST(FacilityCuts, ABuiltMainBodyCutsNothingAndLosesTheCutsItsModelCarried)
{
    CustomerTestWorld world;
    // This model brings its own cut, so an empty list later means removal and not merely that none
    // was added.
    world.extraFiles.emplace_back("Models/M_40001", Model({6.0, 0.1, 6.0}, true));
    world.StartAll(); // the hall opens at main-body level 1
    Lumora::FacilityController& body = world.Facility(HallBody);
    // Guards the emptiness check below, which would also pass with no model shown.
    ASSERT_NE(body.Model().Shown(), nullptr);
    world.RunFrames(1); // a removed component goes at the end of the frame
    EXPECT_TRUE(CutsOf(body).empty());
    EXPECT_EQ(CutsOf(world.Facility(Spots)).size(), 1u) << "the district's other models cut";
}

} // namespace
