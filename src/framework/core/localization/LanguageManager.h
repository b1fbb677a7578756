#pragma once

#include <string>
#include <string_view>

#include "framework/core/DefaultLanguage.h"

namespace Corvane
{

// The device's language, read on desktop from the locale environment (LC_ALL, then LC_MESSAGES,
// then LANG; "pt_BR.UTF-8" is Portuguese).
struct DeviceLanguage
{
    enum class Script
    {
        None,
        Simplified,
        Traditional,
    };
    // The language's English name ("Portuguese", "Dutch", "Chinese"; "Unknown" when there is none).
    std::string name;
    // For Chinese: the script the region writes.
    Script script = Script::None;

    static DeviceLanguage FromLocale(std::string_view locale);
    static DeviceLanguage FromEnvironment();
};

// The chosen language: stored in the settings ("SelectedLanguage"), taken from the device on the
// first start, and handed to the localisation facility.
class LanguageManager
{
public:
    static void Init();

    static DefaultLanguage SelectedLanguage();
    static void SetSelectedLanguage(DefaultLanguage language);

    // Stores and applies a choice.
    static void ChangeLanguageTo(DefaultLanguage language);
    // Applies a language by the facility's name without storing it.
    static void ChangeLanguageTo(std::string_view language);

    // The stored choice for a device language (English for any language without its own).
    static DefaultLanguage FromDevice(const DeviceLanguage& device);
    // Tests set the device; otherwise the locale environment decides.
    static void SetDeviceLanguageForTests(const DeviceLanguage* device);
};

} // namespace Corvane
