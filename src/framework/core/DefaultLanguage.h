#pragma once

#include <optional>
#include <string_view>

namespace Corvane
{

// The languages a player can choose; the numbers are stored in the settings.
enum class DefaultLanguage : int
{
    FollowSystem = 0,
    Chinese_Traditional = 1,
    English = 2,
    French = 3,
    German = 4,
    Italian = 5,
    Portuguese = 6,
    Spanish = 7,
    Japanese = 8,
    Malay = 9,
    Indonesian = 10,
    Russian = 11,
    Chinese_Simplified = 12,
    Korean = 13,
};

// The member's own name ("Chinese_Simplified"); the term table's columns use these names.
std::string_view DefaultLanguageName(DefaultLanguage language);
std::optional<DefaultLanguage> DefaultLanguageFromName(std::string_view name);
// The name the localisation facility knows the language by ("Chinese (Simplified)", "English").
std::string_view LocalizationLanguageName(DefaultLanguage language);

} // namespace Corvane
