/*
 * Translates between language values and their two spellings by a linear search of one constant
 * table. Unknown input gives an empty view or nullopt rather than an error.
 */
#include "framework/core/DefaultLanguage.h"

#include <array>
#include <utility>

namespace Corvane
{

namespace
{
struct LanguageNames
{
    DefaultLanguage language;
    std::string_view member;
    std::string_view facility;
};

// The two spellings differ only in the Chinese rows. The size must match the rows: a spare element
// would be FollowSystem with empty names, and an empty name would then be found as FollowSystem.
constexpr std::array<LanguageNames, 14> kNames{{
    {DefaultLanguage::FollowSystem, "FollowSystem", "FollowSystem"},
    {DefaultLanguage::Chinese_Traditional, "Chinese_Traditional", "Chinese (Traditional)"},
    {DefaultLanguage::English, "English", "English"},
    {DefaultLanguage::French, "French", "French"},
    {DefaultLanguage::German, "German", "German"},
    {DefaultLanguage::Italian, "Italian", "Italian"},
    {DefaultLanguage::Portuguese, "Portuguese", "Portuguese"},
    {DefaultLanguage::Spanish, "Spanish", "Spanish"},
    {DefaultLanguage::Japanese, "Japanese", "Japanese"},
    {DefaultLanguage::Malay, "Malay", "Malay"},
    {DefaultLanguage::Indonesian, "Indonesian", "Indonesian"},
    {DefaultLanguage::Russian, "Russian", "Russian"},
    {DefaultLanguage::Chinese_Simplified, "Chinese_Simplified", "Chinese (Simplified)"},
    {DefaultLanguage::Korean, "Korean", "Korean"},
}};

// Null for a number outside the enumeration, such as a cast 14, which the callers turn into an
// empty view.
const LanguageNames* Find(DefaultLanguage language)
{
    for (const auto& names : kNames)
        if (names.language == language)
            return &names;
    return nullptr;
}
} // namespace

std::string_view DefaultLanguageName(DefaultLanguage language)
{
    const LanguageNames* names = Find(language);
    return names ? names->member : std::string_view{};
}

std::optional<DefaultLanguage> DefaultLanguageFromName(std::string_view name)
{
    // Matches the member spelling exactly: "Chinese_Simplified" is found, "Chinese (Simplified)"
    // is not.
    for (const auto& names : kNames)
        if (names.member == name)
            return names.language;
    return std::nullopt;
}

std::string_view LocalizationLanguageName(DefaultLanguage language)
{
    const LanguageNames* names = Find(language);
    return names ? names->facility : std::string_view{};
}

} // namespace Corvane
