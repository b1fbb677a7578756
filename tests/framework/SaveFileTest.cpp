/*
 * Checks the path of a save from RecordData through JSON, cipher and Base64 to disk and back, and
 * the rules by which RecordManager writes, drops, backs up and restores it. Tests build a
 * RecordTestWorld first, put files in its Save folder if they need them, and then call
 * StartedManager, because Init is what loads. RecordManager::Data() is the shared record they
 * change and inspect. Writes are observed or made to fail through Engine::ScopedFileFault, and
 * time moves by the frames a test runs.
 */
#include "RecordTestWorld.h"

#include "engine/core/Log.h"
#include "engine/crypto/Aes256Ecb.h"
#include "engine/crypto/Base64.h"
#include "engine/schedule/Time.h"
#include "framework/app/record/RecordSerializer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <sstream>
#include <vector>

using Corvane::IOUtils;
using Corvane::RecordData;
using Corvane::RecordManager;
using Corvane::SaveLoadNotice;

namespace
{

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    // Tests write saves before Init has made the folder, so it is created here. The unnamed stream
    // closes at the end of its statement, which puts the bytes on disk before the next read.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The file form of a record, written as the game writes it.
std::string SaveText(const RecordData& record)
{
    return *IOUtils::RijndaelEncrypt(IOUtils::SerializeObject(record));
}

// A record that loading takes as a game already under way, so its cash survives. A file that holds
// cash alone is treated as a first start and has its cash replaced by the starting money.
RecordData PlayedRecord(int cash)
{
    RecordData record;
    record.SetComplete("StartPhase", true);
    record.firstLoginDate = *Engine::DateTime::FromParts(2026, 12, 25, 9, 0, 0);
    record.lastSynDate = "2026-12-26";
    record.SetCash(cash);
    return record;
}

std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& dir, const std::string& prefix)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
    {
        // rfind with position 0 is a test for a prefix. With the prefix "SaveData.sav" the name
        // must go on with ".damaged-", so a kept copy of "SaveData.sav.bak" is not counted among
        // those of the save itself.
        if (entry.path().filename().string().rfind(prefix + ".damaged-", 0) == 0)
            found.push_back(entry.path());
    }
    return found;
}

// Counts the saves made while alive: each atomic write opens one temporary file, and a debug
// run writes the plain copy too (another test of this run may have switched debug on).
struct WriteCounter
{
    int opens = 0;
    // Returning false lets the step go ahead, so the hook counts without disturbing the write. The
    // lambda holds this, so a counter must stay where it was built, and opens is declared first so
    // that it is set before the hook can run.
    Engine::ScopedFileFault hook{[this](Engine::FileStep step) {
        if (step == Engine::FileStep::Open)
            ++opens;
        return false;
    }};
    // Two opens in a debug run are one save, and so is one open otherwise. An open is counted when
    // it is attempted, whether or not the later steps succeed.
    int Saves() const { return opens / (Corvane::BuildConfig::IsDebug() ? 2 : 1); }
};

// Needs a living RecordTestWorld, with the key and the files of the test already in place, since
// Init reads them at once.
RecordManager& StartedManager()
{
    RecordManager* manager = RecordManager::Instance();
    manager->Init();
    return *manager;
}

TEST(SaveCipher, TheFileIsBase64OfTheJsonEncryptedWithTheKeyBytes)
{
    RecordTestWorld world;
    RecordData record = PlayedRecord(777);
    std::string json = IOUtils::SerializeObject(record);
    std::optional<std::string> text = IOUtils::RijndaelEncrypt(json);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find_first_of("\r\n"), std::string::npos);

    // Decrypts with the cipher class directly, not with IOUtils. A mistake made the same way in
    // both IOUtils directions would pass the round trip below but not this check.
    auto cipher = Engine::Aes256Ecb::Create(RecordTestKey);
    std::optional<std::string> bytes = Engine::Base64::Decode(*text);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(cipher->Decrypt(*bytes), json);
    EXPECT_EQ(IOUtils::RijndaelDecrypt(*text), json);
}

TEST(SaveCipher, TheEmptyTextStaysEmptyBothWays)
{
    RecordTestWorld world;
    // Comparing an optional with a string also demands that it holds a value, so a failure
    // reported as nullopt would not pass as empty text.
    EXPECT_EQ(IOUtils::RijndaelEncrypt(""), std::string());
    EXPECT_EQ(IOUtils::RijndaelDecrypt(""), std::string());
}

TEST(SaveCipher, TheKeyComesFromTheBuildSettingWhenNoneIsGiven)
{
    RecordTestWorld world;
    // Takes back the key that the world has set, which leaves the SaveKey of the build config as
    // the one to use.
    IOUtils::UseKey({});
    const Corvane::BuildConfig* build = Corvane::BuildConfig::Instance();
    ASSERT_NE(build, nullptr);
    std::optional<std::string> text = IOUtils::RijndaelEncrypt("{}");
    ASSERT_TRUE(text);
    EXPECT_EQ(Engine::Aes256Ecb::Create(build->SaveKey)->Decrypt(*Engine::Base64::Decode(*text)), "{}");
}

TEST(SaveCipher, AnUnusableKeySettingLeavesEveryFileAlone)
{
    RecordTestWorld world;
    WriteFile(world.SavePath(), SaveText(PlayedRecord(4321)));
    // The order matters: the save is written under the good key, and the key is spoiled before
    // Init. The file is therefore intact, and what fails is the setting. Loading must tell the two
    // apart, because treating this as damage would move a good save aside and start a new game
    // over it.
    IOUtils::UseKey("not-a-key");
    Engine::ScopedLogCapture log;

    RecordManager& manager = StartedManager();
    EXPECT_TRUE(manager.Initted());
    EXPECT_TRUE(std::filesystem::exists(world.SavePath()));
    EXPECT_TRUE(DamagedCopies(world.SaveDir(), "SaveData.sav").empty());
    EXPECT_FALSE(manager.HasLoadNotice());
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_FALSE(log.Contains("not-a-key")) << "the key is never logged";
}

TEST(SaveFile, ADebugBuildWritesThePlainCopyThatTheSaveDecryptsTo)
{
    if (!Corvane::BuildConfig::IsDebugBuild())
        GTEST_SKIP() << "only a debug build may switch the debug flag on";
    // The replacement stands for the whole asset text, so it has to give a key beside the Debug
    // flag.
    RecordTestWorld world(RecordTestWorld::Documents{{"GooglePlay/BuildConfig", R"({"Debug": true, "SaveKey": "00112233445566778899aabbccddeeff"})"}});
    RecordManager& manager = StartedManager();
    RecordManager::Data().SetComplete("StartPhase", true);
    manager.ForceSave();

    std::filesystem::path plain = world.SaveDir() / "SaveData.json";
    ASSERT_TRUE(std::filesystem::exists(plain));
    EXPECT_EQ(IOUtils::RijndaelDecrypt(ReadFile(world.SavePath())), ReadFile(plain));

    // Reading it back shows the decrypted text in the tagged debug log.
    world.Restart();
    // Capturing starts after the restart, so the line looked for comes from the second start and
    // not from the first.
    Engine::ScopedLogCapture log;
    StartedManager();
    EXPECT_TRUE(log.Contains("IOUtils  ReadData --- data:" + ReadFile(plain) + " --- "));
}

TEST(RecordManagerLoad, WithoutAFileANewRecordStartsAndTheFolderIsMade)
{
    RecordTestWorld world;
    // The reference is taken before Init on purpose. Code that holds on to Data() across a load
    // would be left with a stale record if Init put a new object in its place.
    RecordData& before = RecordManager::Data();
    RecordManager& manager = StartedManager();
    EXPECT_TRUE(manager.Initted());
    EXPECT_TRUE(std::filesystem::is_directory(world.SaveDir()));
    EXPECT_EQ(manager.FilePath(), world.SavePath());
    EXPECT_EQ(&RecordManager::Data(), &before) << "Init loads into the same object";
    EXPECT_FALSE(RecordManager::Data().firstLoginDate.IsNever());
    EXPECT_FALSE(manager.HasLoadNotice());
}

TEST(RecordManagerLoad, ASavedGameComesBack)
{
    RecordTestWorld world;
    WriteFile(world.SavePath(), SaveText(PlayedRecord(4321)));
    StartedManager();
    EXPECT_EQ(RecordManager::Data().Cash(), 4321);
}

TEST(RecordManagerLoad, AFileWithOnlyCashIsAFirstStartThatGetsTheStartingMoney)
{
    RecordTestWorld world;
    // The 77 must not survive: the record gets InitCashCount and InitDiamondCount, and its first
    // login is the present moment. The world's clock is set by hand and is not moved here, so the
    // dates can be compared for equality.
    WriteFile(world.SavePath(), *IOUtils::RijndaelEncrypt(R"({"Cash": 77})"));
    StartedManager();
    const RecordData& data = RecordManager::Data();
    EXPECT_EQ(data.Cash(), RecordTestWorld::Game().InitCashCount);
    EXPECT_EQ(data.Diamond(), RecordTestWorld::Game().InitDiamondCount);
    EXPECT_EQ(data.firstLoginDate, world.Clock().Now());
    EXPECT_EQ(data.GameHour, 8);
}

TEST(RecordManagerLoad, ADamagedSaveIsKeptAsideAndTheBackupLoads)
{
    RecordTestWorld world;
    const std::string damaged = "this is not a save";
    WriteFile(world.SavePath(), damaged);
    WriteFile(world.BackupPath(), SaveText(PlayedRecord(2500)));

    RecordManager& manager = StartedManager();
    EXPECT_EQ(RecordManager::Data().Cash(), 2500);
    std::vector<std::filesystem::path> aside = DamagedCopies(world.SaveDir(), "SaveData.sav");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damaged);
    // Compares the length alone: 21 characters up to the dash after "damaged" and 15 for date and
    // time give 36. A further suffix or a shorter stamp would show, while the digits themselves
    // are not compared.
    EXPECT_EQ(aside[0].filename().string().size(), std::string("SaveData.sav.damaged-20261226-100000").size());

    std::optional<SaveLoadNotice> notice = manager.TakeLoadNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->outcome, SaveLoadNotice::Outcome::RestoredBackup);
    EXPECT_EQ(notice->keptAside, aside[0]);
    EXPECT_FALSE(manager.TakeLoadNotice()) << "the player is told once";
}

TEST(RecordManagerLoad, WithNoReadableCopyANewGameStartsAndBothFilesAreKept)
{
    RecordTestWorld world;
    // An empty save file counts as damaged, not as missing: it is moved aside and the player gets
    // a notice, like the unreadable backup beside it.
    WriteFile(world.SavePath(), "");
    WriteFile(world.BackupPath(), "garbage");

    RecordManager& manager = StartedManager();
    EXPECT_EQ(RecordManager::Data().Cash(), RecordTestWorld::Game().InitCashCount);
    EXPECT_EQ(DamagedCopies(world.SaveDir(), "SaveData.sav").size(), 1u);
    EXPECT_EQ(DamagedCopies(world.SaveDir(), "SaveData.sav.bak").size(), 1u);
    std::optional<SaveLoadNotice> notice = manager.TakeLoadNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->outcome, SaveLoadNotice::Outcome::StartedNew);
}

TEST(RecordManagerLoad, AnInterruptedWriteFallsBackToThePreviousCopyQuietly)
{
    RecordTestWorld world;
    // The backup is there but the save file is not. Nothing damaged was found, so there is nothing
    // to keep aside and no notice is due, unlike a save that exists and cannot be read.
    WriteFile(world.BackupPath(), SaveText(PlayedRecord(900)));
    RecordManager& manager = StartedManager();
    EXPECT_EQ(RecordManager::Data().Cash(), 900);
    EXPECT_FALSE(manager.HasLoadNotice());
}

TEST(RecordManagerSave, TheThrottleDropsRequestsInsideFiveSecondsOfRealTime)
{
    struct Case
    {
        std::vector<double> requestTimes;
        int expectedWrites;
    };
    // The limit is inclusive, and a dropped request does not restart the interval. In the last row
    // 10.99 is 4.99 s after the write at 6.0 and is dropped, while 11.0 is exactly 5 s after it
    // and is written. Counted from the dropped request it would be 0.01 s and the row would give
    // 1.
    const Case cases[] = {
        {{4.0}, 0},            // the interval counts from start-up
        {{5.0}, 1},
        {{6.0, 9.0}, 1},       // 3 s after a write: dropped
        {{6.0, 9.0, 12.0}, 2}, // 6 s after the write: written
        {{6.0, 10.99, 11.0}, 2},
    };
    for (const Case& c : cases)
    {
        RecordTestWorld world;
        RecordManager& manager = StartedManager();
        // Without this the tutorial rule would hold back the writes and the throttle would not be
        // seen at all.
        RecordManager::Data().SetComplete("StartPhase", true);
        // Built after the start, so file work done by Init is not counted.
        WriteCounter counter;
        double now = 0.0;
        for (double at : c.requestTimes)
        {
            // The gap passes as one long frame. The fourth row runs frames of 6.0, 3.0 and 3.0
            // seconds, with a request after each.
            world.Frames(1, at - now);
            now = at;
            manager.Save();
        }
        EXPECT_EQ(counter.Saves(), c.expectedWrites) << "first request at " << c.requestTimes.front();
    }
}

TEST(RecordManagerSave, NothingIsWrittenWhileTheTutorialRuns)
{
    RecordTestWorld world;
    RecordManager& manager = StartedManager();
    ASSERT_FALSE(RecordManager::Data().IsComplete("StartPhase"));
    WriteCounter counter;
    // Ten seconds put the request beyond the throttle, so the unfinished StartPhase is what stops
    // Save. ForceSave, pause and quit are held back by the same rule.
    world.Frames(1, 10.0);
    manager.Save();
    manager.ForceSave();
    world.Runtime().Loop().NotifyApplicationPause(true);
    world.Runtime().Loop().NotifyApplicationPause(false);
    world.Runtime().Loop().NotifyApplicationQuit();
    EXPECT_EQ(counter.Saves(), 0);
    EXPECT_FALSE(std::filesystem::exists(world.SavePath()));
}

TEST(RecordManagerSave, PauseAndQuitWriteOnceUntilTheGameResumes)
{
    struct Case
    {
        const char* steps; // p pause, r resume, q quit
        int expectedWrites;
    };
    // A pause writes and then blocks further writes by pause or quit until a resume. In "pq" the
    // quit adds nothing, so 1; in "prp" the resume opens the way again, so 2; in "pp" the second
    // pause finds the write done, so 1.
    const Case cases[] = {{"pq", 1}, {"prp", 2}, {"q", 1}, {"pp", 1}, {"prq", 2}};
    for (const Case& c : cases)
    {
        RecordTestWorld world;
        StartedManager();
        RecordManager::Data().SetComplete("StartPhase", true);
        // A single frame of a sixtieth of a second keeps the run far inside the first five
        // seconds, where Save would be dropped. The writes counted below show that pause and quit
        // do not wait for the throttle.
        world.Frames(1);
        WriteCounter counter;
        for (const char* step = c.steps; *step; ++step)
        {
            if (*step == 'q')
                world.Runtime().Loop().NotifyApplicationQuit();
            else
                world.Runtime().Loop().NotifyApplicationPause(*step == 'p');
        }
        EXPECT_EQ(counter.Saves(), c.expectedWrites) << c.steps;
    }
}

TEST(RecordManagerSave, EachWriteKeepsThePreviousFileAsTheBackup)
{
    RecordTestWorld world;
    RecordManager& manager = StartedManager();
    RecordData& data = RecordManager::Data();
    data.SetComplete("StartPhase", true);
    data.SetCash(100);
    manager.ForceSave();
    data.SetCash(200);
    // No frame has run since the first ForceSave, so this also shows that a forced save passes the
    // throttle. The file with 100 becomes the backup as the one with 200 takes its place.
    manager.ForceSave();

    EXPECT_EQ(IOUtils::ReadData(world.SavePath(), nullptr)->Cash(), 200);
    EXPECT_EQ(IOUtils::ReadData(world.BackupPath(), nullptr)->Cash(), 100);
}

TEST(RecordManagerSave, AWriteKilledAtAnyStepLeavesTheLastSaveLoadable)
{
    // One pass for each step named here, in a new world. A first save of 1111 succeeds, then the
    // save of 2222 fails at the chosen step, and the disk must still give 1111 both at once and
    // after a restart.
    for (Engine::FileStep failing :
         {Engine::FileStep::Open, Engine::FileStep::Write, Engine::FileStep::Sync, Engine::FileStep::Rename})
    {
        RecordTestWorld world;
        {
            RecordManager& manager = StartedManager();
            RecordData& data = RecordManager::Data();
            data.SetComplete("StartPhase", true);
            data.SetCash(1111);
            manager.ForceSave();

            data.SetCash(2222);
            Engine::ScopedLogCapture log;
            {
                // The fault ends with this inner block, so the checks that follow look at the disk
                // with file work running normally again. ForceSave has to report the failure in
                // the log and not by an exception.
                Engine::ScopedFileFault fault([failing](Engine::FileStep step) { return step == failing; });
                EXPECT_NO_THROW(manager.ForceSave());
            }
            EXPECT_TRUE(log.Contains("could not be saved")) << static_cast<int>(failing);
            // The save file itself never goes missing: a kill right now must not leave only the backup.
            std::optional<RecordData> onDisk = IOUtils::ReadData(world.SavePath(), nullptr);
            ASSERT_TRUE(onDisk.has_value()) << "step " << static_cast<int>(failing);
            EXPECT_EQ(onDisk->Cash(), 1111);
        }
        // The game dies here without another write: the next start must find the first save.
        {
            // The record in memory still holds 2222, and ending the runtime may try to save it.
            // Failing the steps during the restart keeps that value off the disk, and the fault is
            // gone again before the next Init loads.
            Engine::ScopedFileFault noMoreWrites([](Engine::FileStep) { return true; });
            world.Restart();
        }
        StartedManager();
        EXPECT_EQ(RecordManager::Data().Cash(), 1111) << "step " << static_cast<int>(failing);
        EXPECT_FALSE(RecordManager::Instance()->HasLoadNotice());
    }
}

TEST(RecordManagerSave, AFailedWriteIsTriedAgainByTheNextSave)
{
    RecordTestWorld world;
    RecordManager& manager = StartedManager();
    RecordData& data = RecordManager::Data();
    data.SetComplete("StartPhase", true);
    {
        // Rename is the step that puts the new file in place, so a failure here comes after the
        // content was written. The manager must not take that save as done, or the next request
        // could be skipped as needless.
        Engine::ScopedFileFault fault([](Engine::FileStep step) { return step == Engine::FileStep::Rename; });
        manager.ForceSave();
    }
    data.SetCash(3333);
    manager.ForceSave();
    EXPECT_EQ(IOUtils::ReadData(world.SavePath(), nullptr)->Cash(), 3333);
}

// The notice names the folder; it is noted when the folder cannot be made and when a write fails,
// and given once however often saving fails afterwards.
TEST(RecordManagerSave, AFolderThatCannotBeWrittenIsNotedOnceWithItsName)
{
    {
        RecordTestWorld world;
        // An ordinary file now holds the name of the save folder, so Init cannot make the
        // directory and must note the folder already at the start.
        WriteFile(world.SaveDir(), "a file where the save folder should be");
        Engine::ScopedLogCapture log;
        RecordManager& manager = StartedManager();
        ASSERT_TRUE(manager.CannotSaveFolder());
        EXPECT_EQ(*manager.CannotSaveFolder(), world.SaveDir());
        EXPECT_TRUE(log.Contains("Not a directory") || log.Contains("File exists")) << "the real reason is logged";
    }
    {
        RecordTestWorld world;
        RecordManager& manager = StartedManager();
        RecordManager::Data().SetComplete("StartPhase", true);
        EXPECT_FALSE(manager.CannotSaveFolder());
        Engine::ScopedLogCapture log;
        // Here the folder exists and the failure comes from the write. CannotSaveFolder is still
        // empty before ForceSave and names the folder after it.
        Engine::ScopedFileFault fault([](Engine::FileStep step) { return step == Engine::FileStep::Open; });
        manager.ForceSave();
        ASSERT_TRUE(manager.CannotSaveFolder());
        EXPECT_EQ(*manager.CannotSaveFolder(), world.SaveDir());
        manager.ShowPendingNotices();
        manager.ForceSave();
        manager.ShowPendingNotices();
        // The log is where the showing can be counted. Two failed saves and two calls of
        // ShowPendingNotices must leave one such line, so a later failure does not bring the
        // notice back.
        const auto told = std::count_if(log.Lines().begin(), log.Lines().end(),
                                        [](const auto& line) { return line.text.find("the player is told") != std::string::npos; });
        EXPECT_EQ(told, 1);
    }
}

// The time of day is repaired when the record starts, before any manager reads it.
TEST(RecordManagerLoad, ASavedTimeOutsideTheDayStartsTheClockAtEightThirtyThree)
{
    // Hour and minute are judged as a pair: at 12:60 the hour is good, yet both are replaced and
    // the day starts at 8:33. 24:00 lies just outside the day, while 23:59 and 0:00 are its edges
    // and stay as saved.
    const struct
    {
        int hour, minute;
        bool repaired;
    } cases[] = {{24, 0, true}, {-1, 10, true}, {1000, 5, true}, {12, 60, true}, {23, 59, false}, {0, 0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        RecordTestWorld world;
        RecordData saved = PlayedRecord(100);
        saved.GameHour = c.hour;
        saved.GameMinute = c.minute;
        WriteFile(world.SavePath(), SaveText(saved));
        Engine::ScopedLogCapture log;
        StartedManager();
        EXPECT_EQ(RecordManager::Data().GameHour, c.repaired ? 8 : c.hour);
        EXPECT_EQ(RecordManager::Data().GameMinute, c.repaired ? 33 : c.minute);
        EXPECT_EQ(log.Contains("no time of day"), c.repaired);
    }
}

TEST(RecordManagerOnlineTime, CountsRealTimeAlsoAtTimeScaleZeroButNotWhilePaused)
{
    RecordTestWorld world;
    StartedManager();
    RecordData& data = RecordManager::Data();
    // Starts the sum at zero after loading, so the expected values come from the frames below
    // alone: 60 frames of 0.05 s give 3 s, 60 more while paused add nothing, and 20 after the
    // resume bring it to 4 s.
    data.onlineTime = 0.0f;

    Engine::Time::SetTimeScale(0.0f);
    world.Frames(60, 0.05);
    // The tolerance is the length of one frame, which leaves room for float rounding and for one
    // frame counted more or less.
    EXPECT_NEAR(data.onlineTime, 3.0f, 0.05f);

    world.Runtime().Loop().NotifyApplicationPause(true);
    world.Frames(60, 0.05);
    EXPECT_NEAR(data.onlineTime, 3.0f, 0.05f);

    world.Runtime().Loop().NotifyApplicationPause(false);
    world.Frames(20, 0.05);
    EXPECT_NEAR(data.onlineTime, 4.0f, 0.05f);
    // The scale is set through a static call, so it is put back to keep a stopped clock from
    // reaching the next test.
    Engine::Time::SetTimeScale(1.0f);
}

} // namespace
