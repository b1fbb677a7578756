#pragma once

#include "framework/core/Singleton.h"
#include "framework/app/record/RecordData.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Corvane
{

// What the player is told once after a save file could not be read: which copy the game started
// from and where the unreadable file was put aside.
struct SaveLoadNotice
{
    enum class Outcome
    {
        RestoredBackup, // the last good copy ("SaveData.sav.bak") was loaded
        StartedNew,     // no readable copy was left: a new record started
    };
    Outcome outcome = Outcome::StartedNew;
    std::filesystem::path keptAside; // the damaged file, kept for inspection
};

// Owns the one RecordData of the run: loads it when the game scene starts, writes it back
// encrypted (throttled, at once when asked, on pause and on quit) and counts the real time spent
// in the game. Nothing is written while the tutorial's start phase runs or before Init.
//
// Reliability: every write replaces "SaveData.sav" atomically after the previous file has been
// kept as "SaveData.sav.bak"; a failed write is logged, never thrown, and the next save tries
// again. A file that does not read as a record is moved aside as
// "SaveData.sav.damaged-<yyyyMMdd-HHmmss>" and the game starts from the backup when that reads,
// else from a new record; nothing is overwritten silently.
class RecordManager : public Singleton<RecordManager>
{
public:
    static constexpr const char* SaveFolderName = "Save";
    static constexpr const char* SaveFileName = "SaveData.sav";
    static constexpr const char* BackupSuffix = ".bak";

    // The record of the singleton. Before Init it holds the constructor defaults; Init loads into
    // the same object, so a reference taken earlier stays valid.
    static RecordData& Data();

    bool Initted() const { return initted; }
    void SetInitted(bool value) { initted = value; }

    // Once, when the game scene starts: loads the record, then runs its daily reset and
    // first-start values.
    void Init();
    void Load();
    // Throttled write: at most one per saveInterval seconds of real time; a request inside the
    // interval is dropped (the next write carries the change).
    void Save();
    // Write at once.
    void ForceSave();

    const std::filesystem::path& FilePath() const { return filePath; }
    std::filesystem::path BackupPath() const;

    // The notice of an unreadable save, handed out once; the page layer shows it.
    std::optional<SaveLoadNotice> TakeLoadNotice();
    bool HasLoadNotice() const { return loadNotice.has_value(); }

    // When the save folder cannot be made or a save cannot be written, the player is told once
    // per run in the message box, naming the folder. Until the start has opened its pages the
    // notice waits; the start calls this when they are open, and from then on it shows at once.
    void ShowPendingNotices();
    // The folder named in the notice, once there is one to give.
    const std::optional<std::filesystem::path>& CannotSaveFolder() const { return cannotSaveFolder; }

protected:
    void OnFrame() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

private:
    bool Write();
    std::optional<RecordData> TryLoad(const std::filesystem::path& path);
    void TellPlayer(SaveLoadNotice notice);
    void NoteCannotSave(const std::filesystem::path& folder);
    void TellCannotSave();

    RecordData data;
    std::filesystem::path filePath;
    float saveInterval = 5.0f;
    bool savingBeforeQuit = false;
    double lastSaveTime = 0.0;
    bool isPause = false;
    bool initted = false;
    std::optional<SaveLoadNotice> loadNotice;
    std::filesystem::path lastKeptAside;
    std::optional<std::filesystem::path> cannotSaveFolder;
    bool cannotSaveTold = false;
    bool pagesReady = false;
    // The file in place is known to be unreadable and could not be moved aside: it must not be
    // kept as the backup.
    bool keepBadFile = false;
};

} // namespace Corvane
