#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/localization/TermTable.h"

namespace Corvane
{

// The localisation facility: the term table "Loc/Terms" and the current language. A language it
// does not carry may still be current (under its own name); its texts then read as English.
class LocalizationManager
{
public:
    struct Language
    {
        std::string name; // "English", "Chinese (Simplified)"
        std::string code; // "en", "zh-CN"
    };

    // Reads "Loc/Terms" through the resources on first use.
    static void EnsureLoaded();
    // Replaces the table (tests, or a reload); false and a logged error when it does not parse.
    static bool LoadTable(std::string_view csv);

    // The carried language whose name matches, or whose name matches the base of the given one
    // ("English (Canada)" finds "English").
    static std::optional<Language> FindSupportedLanguage(std::string_view name);
    // The facility names of the languages the table carries, in the table's column order.
    static std::vector<std::string> EnabledLanguageNames();
    static const std::string& CurrentLanguage();
    static const std::string& CurrentLanguageCode();
    static void SetCurrentLanguage(std::string_view name);
    static void SetCurrentLanguage(const Language& language);

    // The term's text in the current language; none when the term has no text.
    static std::optional<std::string> GetTranslation(std::string_view term);

    // Told, in the order they were added, each time the current language becomes another one.
    // The id takes the listener off again.
    static int AddLanguageChangedListener(std::function<void()> listener);
    static void RemoveLanguageChangedListener(int id);
};

// One listener to language changes, taken off again when stopped or destroyed.
class LanguageChangedListener
{
public:
    LanguageChangedListener() = default;
    ~LanguageChangedListener() { Stop(); }
    LanguageChangedListener(const LanguageChangedListener&) = delete;
    LanguageChangedListener& operator=(const LanguageChangedListener&) = delete;

    // Does nothing while already listening.
    void Listen(std::function<void()> listener)
    {
        if (id_ == 0)
            id_ = LocalizationManager::AddLanguageChangedListener(std::move(listener));
    }
    void Stop()
    {
        if (id_ != 0)
            LocalizationManager::RemoveLanguageChangedListener(id_);
        id_ = 0;
    }

private:
    int id_ = 0;
};

} // namespace Corvane
