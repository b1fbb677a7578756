/*
 * Runs a small cinema world and checks which facility models are drawn through a district's
 * combined mesh, and what offline hours and profit the buffs give. Table fields are changed before
 * LoadTables, and Start comes after it. The buff tests then write straight into the shared record,
 * call BuffManager and read the totals back from that same record.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/BuffManager.h"
#include "simulation/CinemaTestWorld.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"

namespace
{

using CinemaTest::CinemaTestWorld;

// Yields 0 both when the group has no combined renderer and when that renderer holds no mesh, so
// callers need no null check.
std::size_t CombinedVertices(Lumora::DistrictController& district)
{
    Engine::MeshRenderer* combined = district.CombinedMeshOfGroup(0);
    return combined != nullptr && combined->mesh ? combined->mesh->Vertices().size() : 0;
}

TEST(FacilityModels, CombinedMeshFollowsTheModelsAndTakenModelsDrawAgain)
{
    CinemaTestWorld world;
    world.LoadTables();
    world.OpenHall();
    world.Start();
    auto& hall = world.District(103);
    auto& queue = world.Facility(40002);
    std::size_t all = CombinedVertices(hall);
    ASSERT_GT(all, 0u);
    Engine::SceneObject* model = queue.Model().Shown();
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->GetComponent<Engine::MeshRenderer>()->Enabled()) << "drawn through the combined mesh";

    // Level 0 has no model: the one that left is no longer drawn by the combined mesh.
    hall.UpdateFacility(40002, 0);
    EXPECT_EQ(queue.Model().Shown(), nullptr);
    std::size_t without = CombinedVertices(hall);
    EXPECT_LT(without, all);

    // Taken again from its pool where it cannot combine (main body unbuilt), it draws itself.
    world.Facility(40001).UpdateLevel(0);
    hall.UpdateFacility(40002, 1);
    ASSERT_EQ(queue.Model().Shown(), model) << "the pooled instance is reused";
    EXPECT_TRUE(model->GetComponent<Engine::MeshRenderer>()->Enabled());
}

TEST(Buffs, AssistantsAndSavedLevelsAreChecked)
{
    CinemaTestWorld world;
    // In an effect, x picks the kind and y the amount: x 1 adds y offline hours, x 2 adds y
    // percent of profit, so 15 becomes 0.15.
    world.assistants = nlohmann::json::array(
        {{{"id", 1}, {"effect", {{"x", 1.0}, {"y", 2.9}}}, {"diamond", 1}},
         {{"id", 2}, {"effect", {{"x", 2.0}, {"y", 15.0}}}, {"diamond", 1}}});
    world.eliteManagers = nlohmann::json::array(
        {{{"id", 7}, {"name_idt", "N"}, {"desc_idt", "D"}, {"icon", "I"}, {"icon_big", "B"}, {"levelup_piece", {1, 2}},
          {"buff_type", 20}, {"buff_desc_idt", "BD"}, {"buff_value", {0.5, 1.5}}, {"weight", 1}}});
    world.LoadTables();
    world.Start();
    auto& record = Corvane::RecordManager::Data();
    // Assistant 99 has no table row, so it must add nothing to either total and be named in the
    // log.
    record.Assistants = {1, 2, 99};
    auto& manager = record.GetEliteManagerRecordData(7);

    auto* buffs = Lumora::BuffManager::Instance();
    buffs->SynProfitAndOfflineBuff();
    EXPECT_EQ(record.maxOffLineDuration, 1 + 2) << "2.9 hours truncate to 2; a locked manager adds nothing";
    EXPECT_FLOAT_EQ(record.exProfitPermanent, 0.15f);
    EXPECT_FLOAT_EQ(buffs->GetProfitRatioNow(), 1.15f);

    manager.isUnlock = true;
    manager.level = 1;
    // The total is rebuilt from the one-hour base, not added to the 3 stored before. Level 1 picks
    // the second buff value, 1.5, so the sum is 1 + 2 + 2 = 5.
    buffs->SynProfitAndOfflineBuff();
    EXPECT_EQ(record.maxOffLineDuration, 1 + 2 + 2) << "1.5 rounds to 2";

    Engine::ScopedLogCapture log;
    manager.level = 9;
    EXPECT_FLOAT_EQ(buffs->GetCollectBuff(20), 1.5f) << "a saved level beyond the list is held at its end";
    buffs->SynProfitAndOfflineBuff();
    EXPECT_TRUE(log.Contains("assistant 99"));
}

// Saved offline hours are held between one hour and what the assistants (2 hours here) and the
// unlocked buffs (none) can add; a value within that stays without a word.
TEST(Buffs, SavedOfflineHoursAreHeldToWhatTheTablesCanGive)
{
    struct Case
    {
        std::int32_t saved;
        std::int32_t held;
        bool logged;
    };
    // The ceiling is 1 + 2 = 3, because 2.9 hours count as 2. A saved 3 sits exactly on it and
    // passes without a log entry.
    const Case cases[] = {{2, 2, false}, {3, 3, false}, {0, 1, true}, {-40, 1, true}, {2'000'000'000, 3, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.saved);
        CinemaTestWorld world;
        world.assistants = nlohmann::json::array({{{"id", 1}, {"effect", {{"x", 1.0}, {"y", 2.9}}}, {"diamond", 1}}});
        world.LoadTables();
        world.Start();
        auto& record = Corvane::RecordManager::Data();
        record.maxOffLineDuration = c.saved;
        // The saved value is planted after Start and the capture opens just before Init, so the
        // log check sees what Init says about this value.
        Engine::ScopedLogCapture log;
        Lumora::BuffManager::Instance()->Init();
        EXPECT_EQ(record.maxOffLineDuration, c.held);
        EXPECT_EQ(log.Contains("saved offline hours"), c.logged);
    }
}

} // namespace
