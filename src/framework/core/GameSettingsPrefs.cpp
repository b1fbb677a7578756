/*
 * Puts a per-type map in front of the engine's preferences. A read builds the prefixed key,
 * answers from the map if it can, and otherwise asks the store once and keeps the answer; a write
 * updates the map and then the store. The four maps are file-level state without a lock, so calls
 * from several threads need outside ordering.
 */
#include "framework/core/GameSettingsPrefs.h"

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"

#include <map>
#include <memory>

namespace Corvane
{

namespace
{

template <typename V>
using Cache = std::unique_ptr<std::map<std::string, V, std::less<>>>;

// Made on first use, like the store's own caches, and kept for the run.
Cache<int> intSettings;
Cache<float> floatSettings;
Cache<bool> boolSettings;
Cache<Engine::DateTime> dateTimeSettings;

// Makes the map on demand, which also lets the settings work again after ClearCacheForRestart has
// dropped it.
template <typename V>
std::map<std::string, V, std::less<>>& Use(Cache<V>& cache)
{
    if (!cache)
        cache = std::make_unique<std::map<std::string, V, std::less<>>>();
    return *cache;
}

template <typename V, typename Read>
V GetCached(Cache<V>& cache, std::string_view key, Read read)
{
    auto& map = Use(cache);
    std::string fullKey = GameSettingsPrefs::FullKey(key);
    if (auto it = map.find(fullKey); it != map.end())
        return it->second;
    // Whatever read answers is kept, a fallback too: if it hands back the caller's default 5, a
    // later call with default 7 still gets 5.
    V value = read(fullKey);
    map.emplace(std::move(fullKey), value);
    return value;
}

// Returns the full key so the setters can pass it straight on; as an argument it is evaluated
// first, so the map changes before the store.
template <typename V>
std::string SetCached(Cache<V>& cache, std::string_view key, V value)
{
    std::string fullKey = GameSettingsPrefs::FullKey(key);
    Use(cache)[fullKey] = value;
    return fullKey;
}

} // namespace

std::string GameSettingsPrefs::FullKey(std::string_view key)
{
    std::string full(KeyPrefix);
    full += key;
    return full;
}

int GameSettingsPrefs::GetInt(std::string_view key, int defaultValue)
{
    return GetCached(intSettings, key,
                     [&](const std::string& fullKey) { return Engine::Preferences::GetInt(fullKey, defaultValue); });
}

void GameSettingsPrefs::SetInt(std::string_view key, int value)
{
    Engine::Preferences::SetInt(SetCached(intSettings, key, value), value);
}

float GameSettingsPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return GetCached(floatSettings, key,
                     [&](const std::string& fullKey) { return Engine::Preferences::GetFloat(fullKey, defaultValue); });
}

void GameSettingsPrefs::SetFloat(std::string_view key, float value)
{
    Engine::Preferences::SetFloat(SetCached(floatSettings, key, value), value);
}

bool GameSettingsPrefs::GetBool(std::string_view key, bool defaultValue)
{
    return GetCached(boolSettings, key, [&](const std::string& fullKey) {
        return Engine::Preferences::GetInt(fullKey, defaultValue ? 1 : 0) == 1;
    });
}

void GameSettingsPrefs::SetBool(std::string_view key, bool value)
{
    // Only the bool map is updated: if GetInt has already cached this key as 0, it keeps answering
    // 0 after SetBool stores 1.
    Engine::Preferences::SetInt(SetCached(boolSettings, key, value), value ? 1 : 0);
}

Engine::DateTime GameSettingsPrefs::GetDateTime(std::string_view key, Engine::DateTime defaultValue)
{
    return GetCached(dateTimeSettings, key, [&](const std::string& fullKey) {
        // Tested first so that an unset key gives the default without the warning meant for
        // unreadable text.
        if (!Engine::Preferences::HasKey(fullKey))
            return defaultValue;
        std::string text = Engine::Preferences::GetString(fullKey);
        if (auto parsed = Engine::DateTime::Parse(text))
            return *parsed;
        // A hand-edited or foreign value must not stop the clock rules that read it.
        Engine::Log::Warning("GameSettingsPrefs: \"{}\" holds \"{}\", not a date-time; using the default", fullKey,
                             text);
        return defaultValue;
    });
}

void GameSettingsPrefs::SetDateTime(std::string_view key, Engine::DateTime value)
{
    Engine::Preferences::SetString(SetCached(dateTimeSettings, key, value), value.ToDateTimeText());
}

void GameSettingsPrefs::ClearCacheForRestart()
{
    // Only the maps go; the stored values stay and are read again on next use.
    intSettings.reset();
    floatSettings.reset();
    boolSettings.reset();
    dateTimeSettings.reset();
}

} // namespace Corvane
