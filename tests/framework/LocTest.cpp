/*
 * Exercises term lookup, argument formatting and the choice of language against a CSV table read
 * from the fixtures folder. Each test starts with that table loaded and English current, then
 * switches language through LanguageManager and reads texts back through Loc. The text source and
 * the device language are static settings, so TearDown clears both.
 */
#include "framework/core/localization/Loc.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SettingsFixture.h"

#include "engine/core/Log.h"
#include "framework/core/ResourcesManager.h"
#include "framework/core/localization/LanguageManager.h"
#include "framework/core/localization/LocalizationManager.h"
#include "framework/core/localization/Localize.h"

using Corvane::DefaultLanguage;
using Corvane::DeviceLanguage;
using Corvane::LanguageManager;
using Corvane::Loc;
using Corvane::LocalizationManager;

namespace
{

// Binary mode hands the line endings and UTF-8 bytes over as they are stored. A file that cannot
// be opened yields an empty string, not an error.
std::string FixtureTable()
{
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "fixtures" / "Terms.csv", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class LocTest : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // No configuration assets: BuildConfig answers none, so the first language is FollowSystem.
        Corvane::ResourcesManager::SetTextSource([](std::string_view) { return std::nullopt; });
        // A failed ASSERT leaves SetUp and skips the test body, so the English lookup below is
        // only dereferenced once a table has loaded.
        ASSERT_TRUE(LocalizationManager::LoadTable(FixtureTable()));
        LocalizationManager::SetCurrentLanguage(*LocalizationManager::FindSupportedLanguage("English"));
    }
    void TearDown() override
    {
        // One test passes the address of a local, so the override must be gone before another test
        // reads the device language.
        LanguageManager::SetDeviceLanguageForTests(nullptr);
        Corvane::ResourcesManager::SetTextSource(nullptr);
        SettingsFixture::TearDown();
    }
};

TEST_F(LocTest, TextsComeFromTheCurrentLanguageWithEnglishForEmptyCells)
{
    EXPECT_EQ(Loc::GetText("Shop_Quote"), "He said \"hi\"\nthen left");
    LanguageManager::ChangeLanguageTo(DefaultLanguage::Chinese_Simplified);
    EXPECT_EQ(Loc::GetText("Common_Title"), "影院");
    // The same text as under English: the Chinese cell of this term is empty, and that must not
    // blank the label.
    EXPECT_EQ(Loc::GetText("Shop_Quote"), "He said \"hi\"\nthen left");
    // Numbers come out grouped by thousands: the integer 12345 as 12,345 and, further down, the
    // double 1200.0 as 1,200 without decimals.
    EXPECT_EQ(Loc::GetModelText("Reward_Cash", 12345), "获得12,345现金");
    // A language the table does not carry reads English.
    LanguageManager::ChangeLanguageTo(std::string_view("Dutch"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Dutch");
    EXPECT_EQ(Loc::GetModelText("Reward_Cash", 1200.0), "Get 1,200 cash, now");
}

TEST_F(LocTest, UntranslatedTermsFallBackByOverload)
{
    Corvane::Localize* noComponent = nullptr;
    struct Case
    {
        const char* what;
        std::function<std::string()> call;
        std::string expected;
    };
    // The outcome turns on the argument count. One argument fills {0} where the term has it; two
    // fill the term only if it holds both placeholders, so "Gain {0}" with 5 and 6 stays raw;
    // three or four give an empty text, as does a null component.
    std::vector<Case> cases{
        {"plain text", [] { return Loc::GetText("Missing_Term"); }, "Missing_Term"},
        {"one argument, term with {0}", [] { return Loc::GetModelText("Gain {0}", 5); }, "Gain 5"},
        {"one argument, term without {0}", [] { return Loc::GetModelText("Gain", 5); }, "Gain"},
        {"two arguments, term with both", [] { return Loc::GetModelText("{0}/{1} done", 2, 3); }, "2/3 done"},
        {"two arguments, term with {0} only", [] { return Loc::GetModelText("Gain {0}", 5, 6); }, "Gain {0}"},
        {"three arguments", [] { return Loc::GetModelText("Gain {0}", 5, 6, 7); }, ""},
        {"four arguments", [] { return Loc::GetModelText("Gain {0}", 5, 6, 7, 8); }, ""},
        {"no component", [&] { return Loc::GetModelText(noComponent, 1); }, ""},
    };
    for (const auto& c : cases)
    {
        // A fresh capture for each case keeps an earlier case's log line from satisfying this one.
        // The missing term must be logged even where the result reads well, as with "Gain 5".
        Engine::ScopedLogCapture log;
        EXPECT_EQ(c.call(), c.expected) << c.what;
        EXPECT_TRUE(log.Contains(" 找不到IDT: ")) << c.what;
    }
}

TEST_F(LocTest, ArgumentsOfEveryKindFillTheTranslation)
{
    LanguageManager::ChangeLanguageTo(DefaultLanguage::Portuguese);
    EXPECT_EQ(Loc::GetModelText("Pair", 3, "oito"), "3 de oito");
    // A bool is written as True with a capital, and a float without trailing zeros.
    EXPECT_EQ(Loc::GetModelText("Pair", true, 1.5f), "True de 1.5");
}

TEST_F(LocTest, APlaceholderBeyondTheArgumentsShowsTheRawTextAndLogs)
{
    Engine::ScopedLogCapture log;
    // Two arguments cover {0} and {1}, so {2} has no value and the whole text stays raw. In the
    // last check the unclosed brace spoils the format in the same way: not even {0} is filled.
    EXPECT_EQ(Loc::GetModelText("Level_Bad", 4, 5), "Level {2}");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // Also where the term itself is the format.
    EXPECT_EQ(Loc::GetModelText("Gain {0} {", 5), "Gain {0} {");
}

TEST_F(LocTest, TheDeviceLocaleDecidesTheFirstChoice)
{
    struct Case
    {
        const char* locale;
        DefaultLanguage expected;
    };
    // The encoding and modifier suffixes do not matter, and de_AT still gives German. Chinese
    // needs its region: zh_CN is Simplified and zh_HK Traditional, while a bare zh falls to
    // English like nl, ms and C.
    for (const Case& c : {Case{"pt_BR.UTF-8", DefaultLanguage::Portuguese}, Case{"nl_NL.UTF-8", DefaultLanguage::English},
                          Case{"zh_CN.UTF-8", DefaultLanguage::Chinese_Simplified},
                          Case{"zh_HK", DefaultLanguage::Chinese_Traditional}, Case{"zh", DefaultLanguage::English},
                          Case{"ms_MY", DefaultLanguage::English}, Case{"C", DefaultLanguage::English},
                          Case{"de_AT@euro", DefaultLanguage::German}})
        EXPECT_EQ(LanguageManager::FromDevice(DeviceLanguage::FromLocale(c.locale)), c.expected) << c.locale;
}

TEST_F(LocTest, FirstStartStoresTheDeviceLanguageAndLaterStartsKeepTheChoice)
{
    DeviceLanguage portuguese = DeviceLanguage::FromLocale("pt_PT.UTF-8");
    LanguageManager::SetDeviceLanguageForTests(&portuguese);
    LanguageManager::Init();
    // Portuguese is stored as 6; the default of -1 would show that nothing had been written.
    EXPECT_EQ(Engine::Preferences::GetInt("settings_SelectedLanguage", -1), 6);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Portuguese");
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "pt");

    // Applying by name (the debug buttons) does not store the choice.
    LanguageManager::ChangeLanguageTo(std::string_view("Chinese (Simplified)"));
    EXPECT_EQ(Loc::GetText("Common_Title"), "影院");
    Restart();
    LanguageManager::Init();
    // Chinese was current just before the restart, so Portuguese here shows that the change by
    // name was not stored.
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Portuguese");
}

} // namespace
