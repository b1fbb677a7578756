/*
 * Checks how a clip's length is read from WAVE bytes built in memory, and that the clips named by
 * the shipped audio configuration load with a sensible length. The first test needs no files; the
 * second takes the data folder from the LUMORA_RESOURCES environment variable and stops if it is
 * not set.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "config/assets/AudioConfig.h"
#include "engine/resources/Resources.h"
#include "framework/core/ResourcesManager.h"

namespace
{

// WAVE numbers are little-endian, and writing the bytes one by one gives the same result on any
// host: 22050 is 0x5622 and becomes 22 56 00 00.
std::string Le32(std::uint32_t v)
{
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
            static_cast<char>(v >> 24)};
}

// A mono 16-bit PCM header at `rate` with `dataBytes` of samples.
std::string Wave(std::uint32_t rate, std::uint32_t dataBytes, std::uint16_t format = 1)
{
    // Only the low byte of the format is written, so it must stay below 256. The byte rate is
    // twice the sample rate, because one mono sample takes two bytes.
    std::string fmt = "fmt " + Le32(16) + std::string{static_cast<char>(format), 0, 1, 0} + Le32(rate) +
                      Le32(rate * 2) + std::string{2, 0, 16, 0};
    std::string data = "data" + Le32(dataBytes) + std::string(dataBytes, '\0');
    // The RIFF size counts what follows it: 4 bytes for WAVE plus both chunks.
    return "RIFF" + Le32(static_cast<std::uint32_t>(4 + fmt.size() + data.size())) + "WAVE" + fmt + data;
}

TEST(AudioClipTest, WaveLengthComesFromTheHeaderAndDamagedFilesAreRefused)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        std::optional<float> length;
    };
    // 22050 samples of 2 bytes make 44100 bytes a second, so 22050 bytes last 0.5 seconds.
    const std::string good = Wave(22050, 22050);
    // The cuts use fixed offsets: the RIFF header takes 12 bytes and the format chunk 24, so the
    // data chunk starts at 36.
    const Case cases[] = {
        {"half a second of mono 16-bit", good, 0.5f},
        {"an odd-sized chunk before the format is skipped with its pad byte",
         good.substr(0, 12) + "LIST" + Le32(3) + "abc" + '\0' + good.substr(12), 0.5f},
        {"not a RIFF file", "OggS" + good.substr(4), std::nullopt},
        {"samples cut short", good.substr(0, good.size() - 100), std::nullopt},
        {"compressed samples", Wave(22050, 100, 2), std::nullopt},
        {"no format before the samples", good.substr(0, 12) + good.substr(36), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::optional<float> length = Engine::ReadWaveLength(c.bytes);
        ASSERT_EQ(length.has_value(), c.length.has_value());
        if (length)
            EXPECT_FLOAT_EQ(*length, *c.length);
    }
}

// The shipped audio configuration names only clips that are in the data folder and play.
TEST(AudioClipTest, EveryClipOfTheShippedAudioConfigurationLoads)
{
    const char* resources = std::getenv("LUMORA_RESOURCES");
    ASSERT_NE(resources, nullptr);
    Engine::Resources::SetRoot(resources);
    Corvane::ResourcesManager::SetTextSource(nullptr);
    Lumora::AudioConfig::UnloadForTests();
    const Lumora::AudioConfig* config = Lumora::AudioConfig::Instance();
    ASSERT_NE(config, nullptr);

    std::vector<std::string> paths = config->GameBGM;
    for (const std::string* clip :
         {&config->GuideBGM, &config->UIBack, &config->ProgressSpeedUp, &config->StarPop, &config->BuildingComplete,
          &config->BusWhistle, &config->ClickUI, &config->ClickBuilding, &config->CloseUI, &config->EarnMoney,
          &config->GetMoney, &config->GetGem, &config->GetKey, &config->GetStar, &config->GetPack, &config->BoxDrop,
          &config->BoxOpen, &config->OpenChest, &config->VantleNormal, &config->VantleRare, &config->VantleEpic,
          &config->VantleLegend, &config->MovieStart, &config->TaskComplete, &config->UpgradeItem,
          &config->UpgradeMovie, &config->VantleLineUnlock})
        paths.push_back(*clip);
    // The 27 single clips and the background tracks make 30, so GameBGM has to hold three.
    ASSERT_EQ(paths.size(), 30u);
    for (const std::string& path : paths)
    {
        SCOPED_TRACE(path);
        auto clip = Engine::AudioClip::Load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.05f);
        EXPECT_LT(clip->Length(), 20.0f);
    }
    Lumora::AudioConfig::UnloadForTests();
}

} // namespace
