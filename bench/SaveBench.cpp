// Cost of saving and loading a late-game record (every district built with its facilities at the
// top level, 40 movies, a full season claimed on both tracks): serialise + encrypt + write, and
// read + decrypt + parse; beside them only the AES and Base64 work on the same bytes. The sizes of
// the JSON text and of the file are reported as counters.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "framework/core/ResourcesManager.h"
#include "framework/app/record/IOUtils.h"
#include "framework/app/record/RecordData.h"

namespace
{

// A key for the benchmark's own files; the game's key is a setting of the build.
constexpr const char* BenchKey = "00112233445566778899aabbccddeeff";

// A set, non-empty LUMORA_RESOURCES wins; an empty one counts as unset. Otherwise the tables are
// looked for beside the binary, so /opt/b/bench reads from /opt/b/data whatever the working
// directory is. canonical throws when the link cannot be resolved.
std::filesystem::path DataRoot()
{
    if (const char* root = std::getenv("LUMORA_RESOURCES"); root != nullptr && *root != '\0')
        return root;
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "data";
}

// Opened in binary mode so the bytes arrive unchanged. A file that cannot be opened gives nullopt,
// while an empty one gives an empty string, so the caller can tell the two apart.
std::optional<std::string> ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Builds the record from the loaded tables, so TableManager::Init must have run first. Its size
// follows the shipped data: more districts, facilities or season rows make a larger save and shift
// the timings.
Corvane::RecordData LateGameRecord()
{
    using Cfg::Lumora::TableManager;
    Corvane::RecordData record;
    record.SetComplete("StartPhase", true);
    record.firstLoginDate = *Engine::DateTime::FromParts(2026, 11, 1, 9, 30, 0, 1234567);
    record.lastSynDate = "2026-12-26";
    for (const auto* district : TableManager::TbDistricts().DataList())
    {
        Corvane::DistrictRecordData& saved = record.GetDistrictRecordDataByID(district->Id);
        saved.DistrictState = Corvane::DistrictState::Operating;
        for (std::int32_t facilityId : district->FacilityIds)
        {
            const auto& facility = TableManager::TbFacilities().GetById(facilityId);
            // Levels count from 0 here, so the top one is the last index: a facility with 11
            // LevelInfo rows is saved at level 10.
            saved.SetFacilityLevel(facilityId, static_cast<std::int32_t>(facility.LevelInfo.size()) - 1);
            record.SetStarSpawnCount(facilityId, 3);
        }
    }
    int movies = 0;
    for (const auto* movie : TableManager::TbMovies().DataList())
    {
        // The test sees the count before the increment, so 40 movies get through and the 41st
        // stops the loop. In the body the count runs from 1 to 40: the first movie gets room 2 and
        // clock 1, the 40th room 1 and clock 16.
        if (movies++ == 40)
            break;
        Corvane::MovieRecordData& saved = record.MovieRecordData[movie->Id];
        saved.MovieId = movie->Id;
        saved.IsUnlocked = true;
        saved.Level = 4;
        saved.DebrisCount = 12;
        saved.EliteRoomIndex = movies % 8 + 1;
        saved.ScreeningRoomIndex = movies % 8 + 1;
        saved.Clock = movies % 24;
    }
    // The row count serves as the highest season level, and the claims below run from 1 up to and
    // including it.
    const auto seasonLevels = static_cast<std::int32_t>(TableManager::TbSeason().DataList().size());
    record.SeasonPassState = Corvane::SeasonPassState::Done;
    record.CurrentSeasonLevel = seasonLevels;
    record.IsPaidPassEnable = true;
    for (std::int32_t level = 1; level <= seasonLevels; ++level)
    {
        record.FreeSeasonReward.Claim(level);
        record.PaidSeasonReward.Claim(level);
    }
    for (const auto* manager : TableManager::TbEliteManager().DataList())
        record.HireEliteManager(manager->Id);
    for (const auto* collection : TableManager::TbCollection().DataList())
        record.UnlockCollection(collection->Id);
    for (const auto* pack : TableManager::TbGiftPack().DataList())
        record.GetGiftPackBuyCountLeft(pack->IapId);
    for (int i = 0; i < 12; ++i)
        record.SetFundGetted(i, true);
    record.ResetOnlineTimeRewardStates();
    record.SetAnalyticsData("VideoSuccTotalCount", 512);
    record.SetCash(987'654'321);
    return record;
}

// The set-up order matters: the text source must be in place before the tables load, the tables
// before the record is built from them, and the key before anything is encrypted.
struct BenchWorld
{
    BenchWorld()
    {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        // The root is worked out once, when the lambda is made. A request for Data/X then reads
        // Data/X.json below it.
        Corvane::ResourcesManager::SetTextSource(
            [root = DataRoot()](std::string_view path) { return ReadText(root / (std::string(path) + ".json")); });
        Cfg::Lumora::TableManager::Init();
        Corvane::IOUtils::UseKey(BenchKey);
        // The process id keeps two runs at the same time from writing to, or removing, each
        // other's folder.
        dir = std::filesystem::temp_directory_path() / ("lumora-savebench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = dir / "SaveData.sav";
        record = LateGameRecord();
        json = Corvane::IOUtils::SerializeObject(record);
        // The ciphertext is kept in memory for the decrypt-only benchmark and for the file_bytes
        // counter, so neither touches the disk.
        fileText = *Corvane::IOUtils::RijndaelEncrypt(json);
        // Written here so that the load benchmark finds a file even when a filter runs it alone.
        Corvane::IOUtils::SaveData(path, record);
    }
    ~BenchWorld() { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    std::filesystem::path path;
    Corvane::RecordData record;
    std::string json;
    std::string fileText;
};

// Built on the first call and shared by the benchmarks after that. Each of them calls this before
// its timing loop, which keeps the set-up out of the measured time.
BenchWorld& World()
{
    static BenchWorld world;
    return world;
}

void Sizes(benchmark::State& state)
{
    state.counters["json_bytes"] = static_cast<double>(World().json.size());
    state.counters["file_bytes"] = static_cast<double>(World().fileText.size());
}

void BM_SaveSerialiseEncryptWrite(benchmark::State& state)
{
    BenchWorld& world = World();
    for (auto _ : state)
        benchmark::DoNotOptimize(Corvane::IOUtils::SaveData(world.path, world.record));
    Sizes(state);
}
BENCHMARK(BM_SaveSerialiseEncryptWrite)->Unit(benchmark::kMicrosecond);

// The same without the file: what is left is the fsync of the file and of its folder.
void BM_SaveSerialiseEncryptOnly(benchmark::State& state)
{
    BenchWorld& world = World();
    for (auto _ : state)
        benchmark::DoNotOptimize(Corvane::IOUtils::RijndaelEncrypt(Corvane::IOUtils::SerializeObject(world.record)));
    Sizes(state);
}
BENCHMARK(BM_SaveSerialiseEncryptOnly)->Unit(benchmark::kMicrosecond);

// Each iteration reads the file again into a new record, so freeing the previous one is part of
// the time.
void BM_LoadReadDecryptParse(benchmark::State& state)
{
    BenchWorld& world = World();
    for (auto _ : state)
    {
        auto record = Corvane::IOUtils::ReadData(world.path, nullptr);
        if (!record)
            state.SkipWithError("the benchmark save does not read back");
        benchmark::DoNotOptimize(record);
    }
    Sizes(state);
}
BENCHMARK(BM_LoadReadDecryptParse)->Unit(benchmark::kMicrosecond);

// The JSON is ready beforehand, so the gap to BM_SaveSerialiseEncryptOnly is roughly the cost of
// serialising.
void BM_OnlyAesAndBase64Encrypt(benchmark::State& state)
{
    BenchWorld& world = World();
    for (auto _ : state)
        benchmark::DoNotOptimize(Corvane::IOUtils::RijndaelEncrypt(world.json));
    Sizes(state);
}
BENCHMARK(BM_OnlyAesAndBase64Encrypt)->Unit(benchmark::kMicrosecond);

// Starts from the text in memory and stops at the decrypted result, leaving out both the file read
// and the JSON parse.
void BM_OnlyBase64AndAesDecrypt(benchmark::State& state)
{
    BenchWorld& world = World();
    for (auto _ : state)
        benchmark::DoNotOptimize(Corvane::IOUtils::RijndaelDecrypt(world.fileText));
    Sizes(state);
}
BENCHMARK(BM_OnlyBase64AndAesDecrypt)->Unit(benchmark::kMicrosecond);

} // namespace
