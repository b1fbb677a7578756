#include "framework/app/record/RecordManager.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/schedule/Time.h"
#include "framework/core/localization/Loc.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/IOUtils.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordQueries.h"

namespace Corvane
{

RecordData& RecordManager::Data()
{
    if (RecordManager* manager = Instance())
        return manager->data;
    // Only while the application is ending (or with no runtime at all): answer a record that
    // nobody saves rather than nothing.
    static RecordData orphan;
    return orphan;
}

std::filesystem::path RecordManager::BackupPath() const
{
    std::filesystem::path backup = filePath;
    backup += BackupSuffix;
    return backup;
}

void RecordManager::Init()
{
    if (initted)
    {
        // Loading again would throw away everything played since the first load.
        Engine::Log::Warning("RecordManager Init called again; the record stays as it is");
        return;
    }
    std::filesystem::path dir = Engine::Files::PersistentDataDir() / SaveFolderName;
    if (!IOUtils::CreateDirectory(dir))
    {
        Engine::Log::Error("RecordManager: the save folder {} cannot be created", dir.string());
        NoteCannotSave(dir);
    }
    filePath = dir / SaveFileName;
    Engine::Log::Info("RecordManager filePath: {}", filePath.string());

    Load();
    savingBeforeQuit = false;
    initted = true;
    static const RecordQueries queries;
    Cfg::LiveState::SetRecord(&queries);
    data.Init();
}

void RecordManager::Load()
{
    if (!IOUtils::HasCipher())
    {
        // Without a key nothing on disk can be judged, so every file stays as it is.
        Engine::Log::Error("RecordManager: no usable save key; starting from a new record and leaving the save "
                           "files untouched");
        data = RecordData();
        return;
    }

    bool damagedFound = false;
    if (IOUtils::IsFileExists(filePath))
    {
        if (std::optional<RecordData> loaded = TryLoad(filePath))
        {
            data = std::move(*loaded);
            return;
        }
        damagedFound = true;
    }

    std::filesystem::path backup = BackupPath();
    if (IOUtils::IsFileExists(backup))
    {
        if (std::optional<RecordData> loaded = TryLoad(backup))
        {
            data = std::move(*loaded);
            if (damagedFound)
                TellPlayer({SaveLoadNotice::Outcome::RestoredBackup, lastKeptAside});
            else
                Engine::Log::Warning("RecordManager: the last save did not finish; the previous copy was loaded");
            return;
        }
        damagedFound = true;
    }

    data = RecordData();
    if (damagedFound)
        TellPlayer({SaveLoadNotice::Outcome::StartedNew, lastKeptAside});
}

std::optional<RecordData> RecordManager::TryLoad(const std::filesystem::path& path)
{
    std::string error;
    std::optional<RecordData> loaded = IOUtils::ReadData(path, &error);
    if (loaded)
        return loaded;

    std::optional<std::filesystem::path> aside = Engine::Files::MoveAside(path, "damaged");
    if (aside)
    {
        lastKeptAside = *aside;
        Engine::Log::Error("RecordManager: {} does not read as a saved game ({}); kept as {}", path.string(), error,
                           aside->string());
    }
    else
    {
        // It cannot be put aside, so it must not become the backup either.
        if (path == filePath)
            keepBadFile = true;
        Engine::Log::Error("RecordManager: {} does not read as a saved game ({}) and cannot be moved aside; the "
                           "next save replaces it",
                           path.string(), error);
    }
    return std::nullopt;
}

void RecordManager::TellPlayer(SaveLoadNotice notice)
{
    if (notice.outcome == SaveLoadNotice::Outcome::RestoredBackup)
        Engine::Log::Warning("RecordManager: the saved game was damaged; the last good copy was loaded");
    else
        Engine::Log::Warning("RecordManager: the saved game was damaged and no good copy was left; a new game starts");
    loadNotice = std::move(notice);
}

void RecordManager::NoteCannotSave(const std::filesystem::path& folder)
{
    if (cannotSaveFolder)
        return;
    cannotSaveFolder = folder;
    if (pagesReady)
        TellCannotSave();
}

void RecordManager::ShowPendingNotices()
{
    pagesReady = true;
    if (cannotSaveFolder)
        TellCannotSave();
}

void RecordManager::TellCannotSave()
{
    if (cannotSaveTold)
        return;
    cannotSaveTold = true;
    Engine::Log::Warning("RecordManager: progress cannot be saved in {}; the player is told", cannotSaveFolder->string());
    UIManager::CommonPopSingle(Loc::GetModelText("Common_Tips_SaveImpossible", cannotSaveFolder->string()), nullptr);
}

std::optional<SaveLoadNotice> RecordManager::TakeLoadNotice()
{
    std::optional<SaveLoadNotice> notice = std::move(loadNotice);
    loadNotice.reset();
    return notice;
}

void RecordManager::Save()
{
    if (!initted || RecordHooks::Novice().IsNovice())
        return;
    double now = Engine::Time::RealtimeSinceStartup();
    if (now - lastSaveTime < saveInterval)
        return;
    lastSaveTime = now;
    Write();
}

void RecordManager::ForceSave()
{
    if (!initted || RecordHooks::Novice().IsNovice())
        return;
    lastSaveTime = Engine::Time::RealtimeSinceStartup();
    Write();
}

namespace
{

// Keeps the current save as the backup without ever leaving the save itself missing: a process
// killed at any point still finds "SaveData.sav" (the old or the new one) on the next start. A hard
// link costs no copy; where the file system has none, the bytes are copied atomically.
bool KeepAsBackup(const std::filesystem::path& save, const std::filesystem::path& backup)
{
    std::filesystem::path staging = backup;
    staging += ".tmp";
    std::error_code error;
    std::filesystem::remove(staging, error);
    std::filesystem::create_hard_link(save, staging, error);
    if (error)
    {
        std::optional<std::string> bytes = Engine::Files::ReadAll(save);
        return bytes && Engine::Files::WriteAtomic(backup, *bytes);
    }
    std::filesystem::rename(staging, backup, error);
    return !error;
}

} // namespace

bool RecordManager::Write()
{
    if (!keepBadFile && IOUtils::IsFileExists(filePath) && !KeepAsBackup(filePath, BackupPath()))
        Engine::Log::Warning("RecordManager: the previous save could not be kept as {}", BackupPath().string());
    if (!IOUtils::SaveData(filePath, data))
    {
        Engine::Log::Error("RecordManager: the game could not be saved to {}; the next save tries again",
                           filePath.string());
        NoteCannotSave(filePath.parent_path());
        return false;
    }
    keepBadFile = false;
    return true;
}

void RecordManager::OnFrame()
{
    if (!isPause)
        data.onlineTime += Engine::Time::UnscaledDeltaTime();
}

void RecordManager::OnPauseChanged(bool paused)
{
    if (paused)
    {
        isPause = true;
        if (!savingBeforeQuit)
        {
            savingBeforeQuit = true;
            ForceSave();
        }
    }
    else
    {
        isPause = false;
        savingBeforeQuit = false;
    }
}

void RecordManager::OnQuit()
{
    if (!savingBeforeQuit)
    {
        savingBeforeQuit = true;
        ForceSave();
    }
}

} // namespace Corvane
