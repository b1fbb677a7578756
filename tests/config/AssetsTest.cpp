/*
 * Checks how the configuration assets turn JSON into settings and how their lookups answer at the
 * edges. Most tests fill a config through FromJson or Parse and compare what its getters return,
 * including the result for absent entries and the warnings logged along the way. Malformed input
 * has to surface as a ConfigError whose text names the member at fault. The sprite registry, the
 * text source and the current language are shared by the whole process, so the tests that change
 * them put them back or clear them afterwards.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/ConfigError.h"
#include "config/assets/AudioConfig.h"
#include "config/assets/FacilityModelConfig.h"
#include "config/assets/GameConfig.h"
#include "config/assets/LocTerms.h"
#include "config/assets/UIConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"
#include "framework/core/ResourcesManager.h"
#include "framework/core/localization/LocalizationManager.h"

namespace
{

using nlohmann::json;

// Lets a ConfigError from FromJson pass through to the caller, which the wrong-kind test below
// depends on.
Lumora::GameConfig GameConfigFrom(const json& document)
{
    Lumora::GameConfig config;
    config.FromJson(document);
    return config;
}

TEST(GameConfigAsset, SpeedUpStepsTakeTheLargestThresholdBelowTheTime)
{
    const Lumora::GameConfig config = GameConfigFrom(
        {{"ADAccBuildInfos", json::array({{{"minCostTime", 0}, {"reduceTime", 60}},
                                          {{"minCostTime", 600}, {"reduceTime", 300}},
                                          {{"minCostTime", 3600}, {"reduceTime", 1200}}})}});
    // A threshold has to lie strictly below the time. At 600 the step from 0 still applies and
    // removes 60, and at 601 the step from 600 takes over with 300. At 0 no threshold is below the
    // time, so nothing is removed.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 60}, {600, 60}, {601, 300}, {3600, 300}, {3601, 1200}};
    for (const auto& [time, removed] : cases)
        EXPECT_EQ(config.GetAccBuildAdTime(time), removed) << time;
    // A config that was never filled has no steps and removes nothing, however long the time.
    EXPECT_EQ(Lumora::GameConfig().GetAccBuildAdTime(5000), 0);
}

TEST(GameConfigAsset, DefaultsAndDerivedValues)
{
    const Lumora::GameConfig config =
        GameConfigFrom({{"MovieLevelUpRequiredDebrisCount", json::array({0, 5, 10, 20, 40, 80})},
                        {"ChangeMovieQualityDiamondCount", {{"1001", 20}, {"1004", 150}}},
                        {"ScreeningRoom3DModels", json::array({"Templates/World/Marker_1"})}});
    // The document does not mention the clock or the starting cash, so this and the next check
    // read defaults.
    EXPECT_FLOAT_EQ(config.RealSecsPerGameHour(), 30.0f);
    EXPECT_EQ(config.InitCashCount, 6000);
    // Six counts stand for levels 0 to 5, so the highest level is the last index, not the length
    // of the list.
    EXPECT_EQ(config.MovieMaxLevel(), 5);
    // Quality S finds its count under the key "1004". Quality B has no key in the document, so
    // below it gives an empty optional and a log entry instead of a count of 0.
    EXPECT_EQ(config.GetChangeMovieQualityDiamondCount(Lumora::MovieQualityType::S), 150);

    Engine::ScopedLogCapture log;
    EXPECT_EQ(config.GetChangeMovieQualityDiamondCount(Lumora::MovieQualityType::B), std::nullopt);
    EXPECT_TRUE(log.Contains("no ChangeMovieQualityDiamondCount for quality B"));
    // Models are numbered from 1: number 1 is the first list entry, while 0 and 2 fall outside the
    // one-entry list and give an empty path.
    EXPECT_EQ(config.GetScreeningRoom3DModel(1), "Templates/World/Marker_1");
    EXPECT_EQ(config.GetScreeningRoom3DModel(2), "");
    EXPECT_EQ(config.GetScreeningRoom3DModel(0), "");
}

TEST(GameConfigAsset, MembersOfTheWrongKindFailWithTheirName)
{
    // Each fragment shows how far the message must narrow the fault down: to a member, to an array
    // element such as ADAccBuildInfos[0], or to a map key such as C, which is no number. 3e9 is a
    // number, but lies above 2147483647, the largest signed 32-bit value.
    const std::pair<json, const char*> cases[] = {
        {{{"GameTimeScale", "0.5"}}, "\"GameTimeScale\""},
        {{{"EnableCollect", 1}}, "\"EnableCollect\""},
        {{{"ADAccBuildInfos", json::array({{{"minCostTime", "x"}}})}}, "(in \"ADAccBuildInfos[0]\")"},
        {{{"ChangeMovieQualityDiamondCount", {{"C", 20}}}}, "\"ChangeMovieQualityDiamondCount.C\""},
        {{{"InitCashCount", 3e9}}, "\"InitCashCount\""},
        {json::array(), "GameConfig should be a JSON object"},
    };
    for (const auto& [document, fragment] : cases)
    {
        try
        {
            GameConfigFrom(document);
            // Reached only when the bad document was accepted; the dump tells which case it was.
            ADD_FAILURE() << document.dump();
        }
        catch (const Cfg::ConfigError& error)
        {
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
        }
    }
}

class UIConfigSprites : public testing::Test
{
protected:
    void SetUp() override
    {
        // The sprite keeps the name of its atlas, which lets the tests tell two sprites of the
        // same name apart.
        auto atlas = [](const char* name, std::initializer_list<const char*> sprites) {
            auto made = std::make_shared<Engine::UI::SpriteAtlas>();
            made->name = name;
            for (const char* sprite : sprites)
                made->sprites[sprite] = Engine::UI::Sprite{sprite, name};
            return made;
        };
        Engine::UI::UISystem::Sprites().Add(atlas("Common", {"Icon_Cash", "Shared"}));
        Engine::UI::UISystem::Sprites().Add(atlas("Icons", {"Icon_Time", "Icon_Customer", "Icon_Efficiency", "Shared"}));
        // "Shared" exists in both atlases and is reachable by both routes: through the atlas Icons
        // and through the sprite list as Common/Shared. Icon_Cash can be found through the list
        // alone.
        config.FromJson({{"spriteAtlas", json::array({"", "Icons"})},
                         {"sprites", json::array({"Common/Icon_Cash", "Common/Shared"})},
                         {"spriteIconCash", "Common/Icon_Cash"},
                         {"spriteIconTime", "Icons/Icon_Time"},
                         {"spriteIconCustomer", "Icons/Icon_Customer"},
                         {"spriteIconEfficiency", "Icons/Icon_Efficiency"}});
    }
    // The registry is static, so atlases left in it would be visible to later tests.
    void TearDown() override { Engine::UI::UISystem::Sprites().Clear(); }

    Lumora::UIConfig config;
};

TEST_F(UIConfigSprites, AtlasesComeFirstThenTheSpriteList)
{
    Engine::ScopedLogCapture log;
    // The atlas route wins, so the sprite comes from Icons although the list names the one in
    // Common.
    EXPECT_EQ(config.GetSpriteByName("Shared")->atlas, "Icons");
    // Counted right after the first lookup, before the later ones can add entries of their own.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u); // the empty atlas place
    EXPECT_EQ(config.GetSpriteByName("Icon_Cash")->atlas, "Common");
    EXPECT_EQ(config.GetSpriteByName("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Could not found sprite: Nowhere"));
    EXPECT_EQ(config.GetSpriteByName(""), nullptr);
}

TEST_F(UIConfigSprites, BuffIconsByKind)
{
    // Kinds 0 and 20 lie on either side of the others listed here and both get the time icon.
    const std::pair<int, const char*> cases[] = {{1, "Icon_Cash"},  {12, "Icon_Cash"}, {18, "Icon_Cash"},
                                                 {19, "Icon_Cash"}, {13, "Icon_Customer"}, {14, "Icon_Efficiency"},
                                                 {17, "Icon_Efficiency"}, {0, "Icon_Time"}, {20, "Icon_Time"}};
    for (const auto& [kind, sprite] : cases)
        EXPECT_EQ(config.GetBuffEffectSprite(kind)->name, sprite) << kind;
}

TEST(UIConfigText, RichTextIconsAndPropertyEntries)
{
    EXPECT_EQ(Lumora::UIConfig::GetTMPIconByName("Diamond", false), "<sprite name=\"Diamond\" tint=0>");
    EXPECT_EQ(Lumora::UIConfig::GetTMPIconByName("Diamond", true), "<sprite name=\"Diamond\" tint=1>");
    Lumora::UIConfig config;
    // The entry has an empty Icon but a name and a TMPIcon, so the icon lookup can fail while the
    // other two succeed. Tip has no entry at all and yields empty optionals.
    config.FromJson({{"facilityPropertyDatas",
                      json::array({{{"facilityDataType", 1}, {"Icon", ""}, {"NameIDT", "Prop_Spending"}, {"TMPIcon", "Coin"}}})}});
    using Kind = Cfg::Lumora::FacilityDataType;
    EXPECT_EQ(config.GetFacilityPropertyTMPIcon(Kind::Spending, true), "<sprite name=\"Coin\" tint=1>");
    EXPECT_EQ(config.GetFacilityPropertyNameIDT(Kind::Spending), "Prop_Spending");
    Engine::ScopedLogCapture log;
    EXPECT_EQ(config.GetFacilityPropertyIcon(Kind::Spending), nullptr);
    EXPECT_TRUE(log.Contains("Spending 相关数据不存在,或者其Icon为空!!!"));
    EXPECT_EQ(config.GetFacilityPropertyNameIDT(Kind::Tip), std::nullopt);
    EXPECT_EQ(config.GetFacilityPropertyTMPIcon(Kind::Tip, false), std::nullopt);
}

TEST(AudioConfigAsset, OneTrackIsAlwaysChosen)
{
    Lumora::AudioConfig config;
    EXPECT_EQ(config.GetRandomMusic(), std::nullopt);
    // With a single track the random choice has one possible outcome, which makes the result
    // testable.
    config.FromJson({{"GameBGM", json::array({"Audio/GameBGM_1"})}, {"ClickUI", "Audio/ClickUI"}});
    EXPECT_EQ(config.GetRandomMusic(), "Audio/GameBGM_1");
    EXPECT_EQ(config.ClickUI, "Audio/ClickUI");
}

// The paths object maps a level, written as a string key, to a prefab path. The 90 degree turn is
// the one nonzero angle, so a parsed rotation can be told from a zeroed one.
json Placement(int id, const json& paths)
{
    const json zero = {{"x", 0}, {"y", 0}, {"z", 0}};
    return {{"FacilityId", id}, {"Position", zero}, {"Rotation", {{"x", 0}, {"y", 90}, {"z", 0}}},
            {"Scale", {{"x", 1}, {"y", 1}, {"z", 1}}}, {"PrefabPaths", paths}};
}

TEST(FacilityModels, PathsPerLevelAndTheirBackCulledForm)
{
    const auto infos = Lumora::FacilityModelConfig::Parse(
        json{{"1001", Placement(1001, {{"1", "Districts/Entrance/Gate.prefab"}, {"2", "Models/Gate.prefab"},
                                       {"3", "Models/Gate"}})}}
            .dump());
    const Lumora::FacilityModelInfo& info = infos.at(1001);
    EXPECT_FLOAT_EQ(info.Rotation.y, 90.0f);
    struct Case
    {
        int level;
        const char* plain;
        const char* backCull;
    };
    // The plain path loses its .prefab ending. The back-culled form adds _BackCull to the file
    // name and also to a leading Districts folder, but not to Models. Level 3 has no .prefab
    // ending and stays as it is in both forms; levels 0 and 4 have no path and give empty strings.
    const Case cases[] = {{0, "", ""},
                          {1, "Districts/Entrance/Gate", "Districts_BackCull/Entrance/Gate_BackCull"},
                          {2, "Models/Gate", "Models/Gate_BackCull"},
                          {3, "Models/Gate", "Models/Gate"},
                          {4, "", ""}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(info.GetPrefabPath(c.level), c.plain) << c.level;
        EXPECT_EQ(info.GetPrefabPath_BackCull(c.level), c.backCull) << c.level;
    }
}

TEST(FacilityModels, MissingPlacementsAndBadDocumentsFailClearly)
{
    ConfigTest::FixtureResources resources;
    resources.SetText("FacilityModelInfoJson", json{{"7", Placement(7, json::object())}}.dump());
    Lumora::FacilityModelConfig models;
    EXPECT_NO_THROW(models.GetInfoById(7));
    try
    {
        models.GetInfoById(8);
        FAIL();
    }
    catch (const Cfg::ConfigError& error)
    {
        EXPECT_STREQ(error.what(), "FacilityModelInfoJson has no placement for facility 8");
    }

    // Facility 7 above has the same shape and loads, so the missing Scale is the one thing that
    // can make this document fail.
    json broken = json{{"9", Placement(9, json::object())}};
    broken["9"].erase("Scale");
    EXPECT_THROW(Lumora::FacilityModelConfig::Parse(broken.dump()), Cfg::ConfigError);
    EXPECT_THROW(Lumora::FacilityModelConfig::Parse("{"), Cfg::ConfigError);
    resources.SetText("FacilityModelInfoJson", std::nullopt);
    // A new config is needed here, because the one above has already read the document that was
    // just removed.
    EXPECT_THROW(Lumora::FacilityModelConfig().GetInfoById(7), Cfg::ConfigError);
}

TEST(LocTermsText, EveryReadAsksTheCurrentLanguage)
{
    // The column heading Chinese_Simplified differs from the name used to look the language up
    // below, "Chinese (Simplified)".
    ASSERT_TRUE(Corvane::LocalizationManager::LoadTable(
        "Term,English,Chinese_Simplified\nTask_Txt_TaskCD,Next task in,下个任务\n"));
    const auto english = Corvane::LocalizationManager::FindSupportedLanguage("English");
    ASSERT_TRUE(english.has_value());
    Corvane::LocalizationManager::SetCurrentLanguage(*english);
    EXPECT_EQ(Lumora::LocTerms::Task_Txt_TaskCD(), "Next task in");
    const auto chinese = Corvane::LocalizationManager::FindSupportedLanguage("Chinese (Simplified)");
    ASSERT_TRUE(chinese.has_value());
    Corvane::LocalizationManager::SetCurrentLanguage(*chinese);
    // The same call now gives the other text, so a term must not keep its first result. A term
    // that the table lacks gives its own name.
    EXPECT_EQ(Lumora::LocTerms::Task_Txt_TaskCD(), "下个任务");
    EXPECT_EQ(Lumora::LocTerms::SeasonPass_Max(), "SeasonPass_Max");
    Corvane::LocalizationManager::SetCurrentLanguage(*english);
}

} // namespace
