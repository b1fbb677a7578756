/*
 * Turns a stored or detected language choice into the current language of the localisation
 * facility. At start Init replaces "follow the system" with a concrete choice derived from the
 * locale, then applies it. The enum overload of ChangeLanguageTo writes the setting first and then
 * works by name; the name overload leaves the setting alone and looks the name up among the
 * supported languages. The device language comes from the environment unless a test override is
 * set. Settings and current language can therefore differ after a change by name.
 */
#include "framework/core/localization/LanguageManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/DebugInstructions.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/localization/LocalizationManager.h"

namespace Corvane
{

namespace
{

constexpr std::string_view kSelectedLanguage = "SelectedLanguage";

struct CodeName
{
    std::string_view code;
    std::string_view name;
};

// Language codes of the locale against English names; "nb" and "no" share one name. The array size
// has to equal the number of rows: a larger one would add entries with an empty code, which a
// locale without a language part would match.
constexpr std::array<CodeName, 41> kLanguages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"zh", "Chinese"},    {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},
    {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},
    {"de", "German"},     {"el", "Greek"},      {"he", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
    {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sk", "Slovak"},  {"sl", "Slovenian"},
    {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
}};

// Empty means that the environment decides. The value lives for the whole process, so a test that
// sets it has to reset it with a null pointer.
std::optional<DeviceLanguage>& DeviceOverride()
{
    static std::optional<DeviceLanguage> device;
    return device;
}

DeviceLanguage CurrentDevice()
{
    return DeviceOverride() ? *DeviceOverride() : DeviceLanguage::FromEnvironment();
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    // Taking the character as unsigned keeps bytes above 127 within the range tolower accepts.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The buttons use the name overload, so a switch made here is not stored and the next start
// returns to the saved choice.
void DrawLanguageSection(DebugInstructionUi& ui)
{
    ui.Space(10);
    ui.BeginRow();
    if (ui.Button("切换英文"))
        LanguageManager::ChangeLanguageTo(std::string_view("English"));
    if (ui.Button("切换中文(简体)"))
        LanguageManager::ChangeLanguageTo(std::string_view("Chinese (Simplified)"));
    if (ui.Button("切换中文(繁体)"))
        LanguageManager::ChangeLanguageTo(std::string_view("Chinese (Traditional)"));
    ui.EndRow();
}

} // namespace

// Cuts the locale into lower-case parts and looks the language up by its code. "pt_BR.UTF-8" gives
// base "pt_BR", code "pt" and region "br", hence "Portuguese" with no script. A code outside the
// table, such as that of the locale "C", stays "Unknown".
DeviceLanguage DeviceLanguage::FromLocale(std::string_view locale)
{
    // language[_REGION][.charset][@modifier]
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    std::size_t separator = base.find_first_of("_-");
    std::string code = Lower(base.substr(0, separator));
    // Without a separator the region is empty; the test is needed because npos + 1 wraps to 0 and
    // would return the whole base as region.
    std::string region = separator == std::string_view::npos ? "" : Lower(base.substr(separator + 1));
    std::string modifier = locale.find('@') == std::string_view::npos ? "" : Lower(locale.substr(locale.find('@') + 1));

    DeviceLanguage device{"Unknown", Script::None};
    for (const auto& entry : kLanguages)
        if (entry.code == code)
            device.name = std::string(entry.name);
    if (code == "zh")
    {
        // Simplified is tested first, so "zh_TW@hans" is Simplified although its region alone
        // would make it Traditional. With neither a known region nor modifier the script stays
        // None and the name stays "Chinese".
        if (region == "cn" || region == "sg" || region == "hans" || modifier == "hans")
            device.script = Script::Simplified;
        else if (region == "tw" || region == "hk" || region == "mo" || region == "hant" || modifier == "hant")
            device.script = Script::Traditional;
        if (device.script == Script::Simplified)
            device.name = "ChineseSimplified";
        else if (device.script == Script::Traditional)
            device.name = "ChineseTraditional";
    }
    return device;
}

DeviceLanguage DeviceLanguage::FromEnvironment()
{
    // The first variable that is set and not empty decides, even if its locale is unknown:
    // LC_ALL=C gives "Unknown" and LANG is not consulted.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return FromLocale(value);
    }
    return DeviceLanguage{"Unknown", DeviceLanguage::Script::None};
}

// The script is checked before the name, so Chinese is settled without a name comparison. Other
// languages must match a listed name exactly; "Dutch" is not listed and becomes English.
// FollowSystem is not a possible result, which Init relies on.
DefaultLanguage LanguageManager::FromDevice(const DeviceLanguage& device)
{
    if (device.script == DeviceLanguage::Script::Simplified)
        return DefaultLanguage::Chinese_Simplified;
    if (device.script == DeviceLanguage::Script::Traditional)
        return DefaultLanguage::Chinese_Traditional;
    for (DefaultLanguage language : {DefaultLanguage::French, DefaultLanguage::German, DefaultLanguage::Indonesian,
                                     DefaultLanguage::Italian, DefaultLanguage::Japanese, DefaultLanguage::Korean,
                                     DefaultLanguage::Portuguese, DefaultLanguage::Russian, DefaultLanguage::Spanish})
        if (DefaultLanguageName(language) == device.name)
            return language;
    return DefaultLanguage::English;
}

void LanguageManager::SetDeviceLanguageForTests(const DeviceLanguage* device)
{
    if (device)
        DeviceOverride() = *device;
    else
        DeviceOverride().reset();
}

DefaultLanguage LanguageManager::SelectedLanguage()
{
    // With nothing stored the build's configured language applies, or FollowSystem without a
    // configuration. The stored number is cast without a range check, so callers may receive a
    // value outside the enum.
    BuildConfig* config = BuildConfig::Instance();
    DefaultLanguage fallback = config != nullptr ? config->Language : DefaultLanguage::FollowSystem;
    return static_cast<DefaultLanguage>(GameSettingsPrefs::GetInt(kSelectedLanguage, static_cast<int>(fallback)));
}

void LanguageManager::SetSelectedLanguage(DefaultLanguage language)
{
    GameSettingsPrefs::SetInt(kSelectedLanguage, static_cast<int>(language));
}

void LanguageManager::Init()
{
    // Resolved once and stored: after this a changed device locale no longer alters the choice,
    // unless FollowSystem is stored again.
    if (SelectedLanguage() == DefaultLanguage::FollowSystem)
        SetSelectedLanguage(FromDevice(CurrentDevice()));
    ChangeLanguageTo(SelectedLanguage());
    if (BuildConfig::IsDebug())
        DebugInstructions::Add(DrawLanguageSection);
}

void LanguageManager::ChangeLanguageTo(DefaultLanguage language)
{
    SetSelectedLanguage(language);
    switch (language)
    {
    // Both Chinese choices skip the lookup and go to the facility's setter by name, which leaves
    // the current language code empty.
    case DefaultLanguage::Chinese_Traditional:
    case DefaultLanguage::Chinese_Simplified:
        LocalizationManager::SetCurrentLanguage(LocalizationLanguageName(language));
        return;
    // The setting stays FollowSystem here; just the device's language is applied. A "Dutch" device
    // makes "Dutch" current, with texts read from the English column, whereas Init would have
    // stored English for it.
    case DefaultLanguage::FollowSystem: {
        DeviceLanguage device = CurrentDevice();
        Engine::Log::Info(" ChangeLanguageTo systemLanguage: {} ", device.name);
        if (device.script == DeviceLanguage::Script::Simplified)
            ChangeLanguageTo(LocalizationLanguageName(DefaultLanguage::Chinese_Simplified));
        else if (device.script == DeviceLanguage::Script::Traditional)
            ChangeLanguageTo(LocalizationLanguageName(DefaultLanguage::Chinese_Traditional));
        else
            ChangeLanguageTo(std::string_view(device.name));
        return;
    }
    default: {
        std::string_view name = DefaultLanguageName(language);
        if (name.empty())
        {
            // A stored number outside the list: the settings file may have been edited.
            Engine::Log::Warning("LanguageManager: language {} is not one of the list; using English",
                                 static_cast<int>(language));
            name = DefaultLanguageName(DefaultLanguage::English);
        }
        ChangeLanguageTo(name);
        return;
    }
    }
}

void LanguageManager::ChangeLanguageTo(std::string_view language)
{
    // An unsupported name still becomes current, under its own name and with an empty code.
    auto supported = LocalizationManager::FindSupportedLanguage(language);
    if (!supported)
    {
        LocalizationManager::SetCurrentLanguage(language);
        return;
    }
    // The code is compared too, because a language set by name alone has the right name but an
    // empty code; the call below then fills it in.
    if (LocalizationManager::CurrentLanguage() == supported->name &&
        LocalizationManager::CurrentLanguageCode() == supported->code)
        return;
    LocalizationManager::SetCurrentLanguage(*supported);
}

} // namespace Corvane
