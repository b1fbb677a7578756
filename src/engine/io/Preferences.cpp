/*
 * Holds the preferences in one process-wide store and moves them between memory and the file.
 * Setters and getters touch only the map; a change raises the dirty flag, which decides whether a
 * save writes at all. Public calls other than Open go through Access, which locks the store and
 * loads the default file if none has been opened yet. The helpers ending in Locked expect the
 * caller to hold the mutex already. It is not recursive, so they must not call back into the
 * public functions.
 */
#include "engine/io/Preferences.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PreferencesDocument.h"

#include <mutex>
#include <optional>

namespace Engine
{
namespace
{

struct Store
{
    std::mutex mutex;
    std::optional<std::filesystem::path> file; // none until opened
    PreferencesDocument::Values values;
    bool dirty = false;
    double dueAt = -1.0; // real time of the next throttled write; below 0 when none is planned
};

Store& TheStore()
{
    static Store store;
    return store;
}

void LoadLocked(Store& store, const std::filesystem::path& file)
{
    // The path is recorded first, even when the file is missing, since Access takes a set path to
    // mean that loading has been done.
    store.file = file;
    store.values.clear();
    store.dirty = false;
    store.dueAt = -1.0;
    if (!Files::FileExists(file))
        return;
    std::optional<PreferencesDocument::Values> values;
    // A failed read leaves values empty just as a failed parse does, so both end in the move aside
    // below.
    if (const auto text = Files::ReadAll(file))
        values = PreferencesDocument::Parse(*text);
    if (values)
    {
        store.values = std::move(*values);
        return;
    }
    // Keep the damaged file for inspection and never write over it; the next Save writes fresh.
    const auto aside = Files::MoveAside(file);
    Log::Warning("Preferences: {} is unreadable or damaged; moved to {} and starting from defaults",
                 file.string(), aside ? aside->string() : std::string("(could not be moved)"));
    store.dirty = true;
}

// Takes the lock and opens the default file on first use.
class Access
{
public:
    // Members are initialised in declaration order, so store_ is bound before lock_ takes its
    // mutex. The check for an open file then runs under the lock, and two first users cannot both
    // load.
    Access() : store_(TheStore()), lock_(store_.mutex)
    {
        if (!store_.file)
            LoadLocked(store_, Files::PersistentDataDir() / Preferences::FileName);
    }
    Store* operator->() { return &store_; }
    Store& operator*() { return store_; }

private:
    Store& store_;
    std::lock_guard<std::mutex> lock_;
};

// The variant must hold exactly T: a key stored as int 1 answers GetFloat with the default, not
// 1.0.
template <typename T>
T Get(std::string_view key, T defaultValue)
{
    Access store;
    const auto found = store->values.find(key);
    if (found == store->values.end())
        return defaultValue;
    if (const T* value = std::get_if<T>(&found->second))
        return *value;
    return defaultValue;
}

void Set(std::string_view key, PreferencesDocument::Value value)
{
    Access store;
    store->values.insert_or_assign(std::string(key), std::move(value));
    // Raised even when the same value is set again, whereas deleting an absent key leaves the flag
    // alone.
    store->dirty = true;
}

} // namespace

void Preferences::Open(const std::filesystem::path& file)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    LoadLocked(store, file);
}

std::filesystem::path Preferences::FilePath()
{
    Access store;
    return *store->file;
}

int Preferences::GetInt(std::string_view key, int defaultValue)
{
    return Get<int>(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue)
{
    return Get<float>(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue)
{
    return Get<std::string>(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key)
{
    Access store;
    return store->values.find(key) != store->values.end();
}

void Preferences::DeleteKey(std::string_view key)
{
    Access store;
    if (const auto found = store->values.find(key); found != store->values.end())
    {
        store->values.erase(found);
        store->dirty = true;
    }
}

void Preferences::DeleteAll()
{
    Access store;
    store->values.clear();
    store->dirty = true;
}

namespace
{
bool SaveLocked(Store& store)
{
    if (!store.dirty)
        return true;
    const std::filesystem::path& file = *store.file;
    // A bare file name has an empty parent path, so the current folder stands in for it.
    if (!Files::CreateDirectories(file.parent_path().empty() ? "." : file.parent_path()) ||
        !Files::WriteAtomic(file, PreferencesDocument::Serialize(store.values)))
    {
        Log::Error("Preferences: could not save {}; the values stay in memory for the next save", file.string());
        return false;
    }
    store.dirty = false;
    store.dueAt = -1.0;
    return true;
}
} // namespace

bool Preferences::Save()
{
    Access store;
    return SaveLocked(*store);
}

bool Preferences::HasUnsavedChanges()
{
    Access store;
    return store->dirty;
}

void Preferences::SaveWhenDue(double realtimeSeconds)
{
    Access access;
    Store& store = *access;
    if (!store.dirty)
    {
        store.dueAt = -1.0;
        return;
    }
    // The first call that sees a change only plans the write, and later changes do not push it
    // back. A change seen at 10.0 is due at 13.0; if that write fails at 13.0, the next try comes
    // at 73.0.
    if (store.dueAt < 0.0)
    {
        store.dueAt = realtimeSeconds + SaveDelaySeconds;
        return;
    }
    if (realtimeSeconds < store.dueAt)
        return;
    if (!SaveLocked(store))
        store.dueAt = realtimeSeconds + RetryDelaySeconds;
}

} // namespace Engine
