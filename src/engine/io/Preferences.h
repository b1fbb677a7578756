#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine
{

// Device-local key-value preferences: int, float and text values by key, kept in memory and
// stored in one JSON file ("prefs.json" in the persistent data directory unless Open names
// another). Save() writes the file atomically; the running game calls it on pause and quit, and
// SaveWhenDue every frame so that a change reaches the file within a few seconds.
//
// A key holds one value of one type: setting it with another type replaces it. Reading with the
// wrong type, or a key that is not there, answers the caller's default.
//
// When the file cannot be read or is damaged it is moved aside as
// "prefs.json.damaged-<yyyyMMdd-HHmmss>", a warning is logged and the preferences start empty.
//
// Main thread use is the norm, but every call takes one lock.
class Preferences
{
public:
    static constexpr std::string_view FileName = "prefs.json";

    // Loads the given file, dropping whatever was held (unsaved changes included). Until Open
    // is called, the first use opens FileName in Files::PersistentDataDir().
    static void Open(const std::filesystem::path& file);
    static std::filesystem::path FilePath();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every value when something changed since the last successful write (creating the
    // folder when missing). A failed write is logged, answers false and keeps the values, so the
    // next Save tries again.
    static bool Save();

    // True while something changed since the last successful write.
    static bool HasUnsavedChanges();

    // The throttled write of a running game, called every frame with the real time since start-up:
    // changes are written once they have waited SaveDelaySeconds, so a burst of changes costs one
    // write. After a failed write the next try waits RetryDelaySeconds, so a folder that cannot be
    // written is not retried (and logged) every frame.
    static constexpr double SaveDelaySeconds = 3.0;
    static constexpr double RetryDelaySeconds = 60.0;
    static void SaveWhenDue(double realtimeSeconds);
};

} // namespace Engine
