/*
 * Loads a complete data folder through the static TableManager and the asset singletons, so it
 * tests the data as much as the code. The fixture installs a text source that turns a resource
 * path into a JSON file below the folder named by an environment variable. It also unloads the
 * four config assets before and after the test. The source has to be in place before Init or an
 * asset's Instance is called, since both read through it.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "config/assets/AudioConfig.h"
#include "config/assets/FacilityModelConfig.h"
#include "config/assets/GameConfig.h"
#include "config/assets/StoreConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "framework/core/ResourcesManager.h"

namespace
{

// The shipped data set, read from the build's copy of data/ through the real registry.
class ShippedData : public testing::Test
{
protected:
    void SetUp() override
    {
        const char* root = std::getenv("LUMORA_RESOURCES");
        // A fatal failure in SetUp makes the test body be skipped, so nothing is loaded without a
        // folder.
        ASSERT_NE(root, nullptr) << "LUMORA_RESOURCES names the data folder";
        root_ = root;
        // A path such as Data/lumora_tbcars is read from that name plus .json under the root. A
        // file that cannot be opened gives no value, which differs from an empty text. The lambda
        // captures this fixture, so it must be removed before the fixture is destroyed.
        Corvane::ResourcesManager::SetTextSource([this](std::string_view path) -> std::optional<std::string> {
            std::ifstream file(root_ / (std::string(path) + ".json"), std::ios::binary);
            if (!file)
                return std::nullopt;
            std::ostringstream text;
            text << file.rdbuf();
            return text.str();
        });
        // Assets left over from an earlier test would otherwise be returned in place of the ones
        // in this folder.
        UnloadAssets();
    }

    void TearDown() override
    {
        Corvane::ResourcesManager::SetTextSource(nullptr);
        UnloadAssets();
    }

    static void UnloadAssets()
    {
        Lumora::GameConfig::UnloadForTests();
        Lumora::StoreConfig::UnloadForTests();
        Lumora::UIConfig::UnloadForTests();
        Lumora::AudioConfig::UnloadForTests();
    }

    std::filesystem::path root_;
};

TEST_F(ShippedData, EveryTableAndAssetLoads)
{
    using Cfg::Lumora::TableManager;
    // Stops the test on failure, because the accessors below need a loaded registry.
    ASSERT_NO_THROW(TableManager::Init());
    EXPECT_FALSE(TableManager::TbDistricts().DataList().empty());
    EXPECT_FALSE(TableManager::TbFacilities().DataList().empty());
    EXPECT_FALSE(TableManager::TbMovies().DataList().empty());

    const Lumora::GameConfig* game = Lumora::GameConfig::Instance();
    ASSERT_NE(game, nullptr);
    for (auto quality : {Lumora::MovieQualityType::C, Lumora::MovieQualityType::B, Lumora::MovieQualityType::A,
                         Lumora::MovieQualityType::S})
        EXPECT_TRUE(game->GetChangeMovieQualityDiamondCount(quality).has_value());
    EXPECT_GT(game->MovieMaxLevel(), 0);

    const Lumora::StoreConfig* store = Lumora::StoreConfig::Instance();
    ASSERT_NE(store, nullptr);
    // The product ids in the store asset and the gift pack rows are kept in separate documents,
    // and this ties them together. The failing id is printed.
    for (const std::string& iapId : store->mainPageGiftIapIdList)
        EXPECT_NE(Cfg::Lumora::TableExtensions::GetByIapId(TableManager::TbGiftPack(), iapId), nullptr) << iapId;
    ASSERT_NE(Lumora::UIConfig::Instance(), nullptr);
    EXPECT_FALSE(Lumora::UIConfig::Instance()->MainPage.empty());
    ASSERT_NE(Lumora::AudioConfig::Instance(), nullptr);
    EXPECT_FALSE(Lumora::AudioConfig::Instance()->GameBGM.empty());

    // Every facility has its placement.
    Lumora::FacilityModelConfig models;
    // GetInfoById throws for an id it has no placement for, so a facility row added without one
    // fails here with its id.
    for (const Cfg::Lumora::FacilityData* facility : TableManager::TbFacilities().DataList())
        EXPECT_NO_THROW(models.GetInfoById(facility->Id)) << facility->Id;
}

} // namespace
