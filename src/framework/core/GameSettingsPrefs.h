#pragma once

#include "engine/core/DateTime.h"

#include <string>
#include <string_view>

namespace Corvane
{

// Typed device-local settings over the engine's preferences, every key under "settings_".
// The first read or write of a key fills a per-type cache that then answers every later read of
// that key for the rest of the run, so a default handed out once keeps being handed out until
// the key is set. The same key read through two types is cached once per type.
//
// Storage forms: booleans as the integers 1 and 0 (only 1 reads as true); date-times as the text
// "yyyy-MM-dd HH:mm:ss", so fractions of a second do not survive a restart.
class GameSettingsPrefs
{
public:
    static constexpr std::string_view KeyPrefix = "settings_";

    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static Engine::DateTime GetDateTime(std::string_view key, Engine::DateTime defaultValue);
    static void SetDateTime(std::string_view key, Engine::DateTime value);

    // Forgets the caches, as a new run starts with none. Tests use it to stand for a restart.
    static void ClearCacheForRestart();

    static std::string FullKey(std::string_view key);
};

} // namespace Corvane
