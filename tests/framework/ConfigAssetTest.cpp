/*
 * Checks how BuildConfig and AppConfig are loaded from JSON text: which path wins, what the
 * start-up check reports and how the debug flag is decided. The fixture sends ResourcesManager's
 * text lookups to an in-memory map, so a test fills the map and then calls Instance(). A loaded
 * config is kept between calls, so changing its text has no effect until UnloadForTests() is
 * called. The last test leaves the map out and parses the BuildConfig that ships with the game.
 */
#include "framework/core/AppConfig.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/ConfigAssetSingleton.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/resources/Resources.h"
#include "framework/core/ResourcesManager.h"

using namespace Corvane;

namespace
{

class ConfigAssetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda captures this and reads files, so it must not outlive the fixture; TearDown()
        // takes it out again.
        ResourcesManager::SetTextSource([this](std::string_view path) -> std::optional<std::string> {
            auto it = files.find(std::string(path));
            if (it == files.end())
                return std::nullopt;
            return it->second;
        });
        BuildConfig::UnloadForTests();
        AppConfig::UnloadForTests();
    }
    void TearDown() override
    {
        BuildConfig::UnloadForTests();
        AppConfig::UnloadForTests();
        ResourcesManager::SetTextSource(nullptr);
    }

    std::map<std::string, std::string> files;
};

TEST_F(ConfigAssetTest, AssetsAreTakenFromGooglePlayFirstThenByClassName)
{
    files["BuildConfig"] = R"({"SceneName": "Fallback"})";
    EXPECT_EQ(BuildConfig::Instance()->SceneName, "Fallback");
    // Without this the Fallback config already loaded would answer again and the GooglePlay text
    // would not be read.
    BuildConfig::UnloadForTests();
    files["GooglePlay/BuildConfig"] = R"({"SceneName": "Game", "ReferenceResolution": {"x": 1080, "y": 1920}})";
    BuildConfig* config = BuildConfig::Instance();
    EXPECT_EQ(config->SceneName, "Game");
    EXPECT_EQ(config->ReferenceResolution, glm::vec2(1080, 1920));
    EXPECT_EQ(config->Language, DefaultLanguage::FollowSystem); // absent members keep their defaults
}

TEST_F(ConfigAssetTest, TheStartUpCheckNamesMissingAndUnreadableAssets)
{
    files["GooglePlay/AppConfig"] = R"({"Version": 3})";
    auto problems = FindConfigAssetProblems<BuildConfig, AppConfig>();
    // BuildConfig has no text under either path and AppConfig has a number in Version, so there
    // are two problems, in the order of the template arguments.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("BuildConfig is missing"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("GooglePlay/AppConfig"), std::string::npos) << problems[1];
    EXPECT_NE(problems[1].find("\"Version\""), std::string::npos) << problems[1];

    // A missing asset is looked for again on the next access.
    files["GooglePlay/BuildConfig"] = "{}";
    files["GooglePlay/AppConfig"] = R"({"IAPInfos": [{"IAPId": "NoAds", "inAppSKU": "com.lumora.noads", "desc": "No ads"}]})";
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((FindConfigAssetProblems<BuildConfig, AppConfig>().empty()));
    EXPECT_EQ(AppConfig::Instance()->GetIdbySKU("com.lumora.noads"), "NoAds");
    EXPECT_EQ(AppConfig::Instance()->GetIAPDesc("Other"), "");
}

TEST_F(ConfigAssetTest, DebugFollowsTheBuildKind)
{
    files["GooglePlay/BuildConfig"] = R"({"Debug": false})";
    EXPECT_FALSE(BuildConfig::IsDebug());
    BuildConfig::RequestDebugFromCommandLine();
    // Comparing with IsDebugBuild() lets the same test pass in both build kinds: a request or a
    // true flag turns debug on in debug builds alone.
    EXPECT_EQ(BuildConfig::IsDebug(), BuildConfig::IsDebugBuild());
    BuildConfig::UnloadForTests();
    files["GooglePlay/BuildConfig"] = R"({"Debug": true})";
    EXPECT_EQ(BuildConfig::IsDebug(), BuildConfig::IsDebugBuild());
}

TEST(ShippedBuildConfig, ShipsWithDebugOffAndAKeyOf32HexDigits)
{
    BuildConfig::UnloadForTests();
    // There is no fixture here, so the resource root must be set before LoadText() can find the
    // shipped asset.
    Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({}));
    BuildConfig config;
    auto text = ResourcesManager::LoadText("GooglePlay/BuildConfig");
    ASSERT_TRUE(text.has_value());
    config.FromJson(nlohmann::json::parse(*text));
    EXPECT_EQ(config.SaveKey.size(), 32u);
    EXPECT_EQ(config.SaveKey.find_first_not_of("0123456789abcdefABCDEF"), std::string::npos);
    EXPECT_FALSE(nlohmann::json::parse(*text)["Debug"].get<bool>());
}

} // namespace
