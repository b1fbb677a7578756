/*
 * Pins down the exact texts UIManager makes from amounts, countdowns, styles and model values.
 * Amounts and countdown seconds run through tables of inputs and expected texts, and Span builds
 * the longer countdowns. The language cases first select a language on top of the settings
 * fixture. The model text case needs a loaded term table, a current language and scene labels
 * before its calls.
 */
#include "framework/app/pages/UIManager.h"

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/localization/LocalizationManager.h"
#include "framework/core/localization/Localize.h"

namespace
{

using Corvane::UIManager;
using Engine::TimeSpan;

TimeSpan Span(int days, int hours, int minutes, double seconds)
{
    // 24LL makes the arithmetic 64 bits wide from the first product. The seconds are added
    // separately as ticks, so Span(0, 0, 5, 0.5) keeps its half second.
    std::int64_t whole = ((days * 24LL + hours) * 60 + minutes) * 60;
    return TimeSpan(whole * TimeSpan::TicksPerSecond + static_cast<std::int64_t>(seconds * TimeSpan::TicksPerSecond));
}

TEST(UIManagerFormat, CashKeepsDigitsBelowTenMillionThenMillionsWithExactRounding)
{
    struct Case
    {
        std::int64_t amount;
        const char* text;
    };
    // From ten million on, the amount is shown in millions with two decimals, a half going up:
    // 12,345,000 is 12.345 and gives 12.35. Negative amounts keep their digits down to INT64_MIN,
    // whose positive counterpart does not fit in 64 bits.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1'000, "1,000"},
        {9'999'999, "9,999,999"},
        {-1'234'567, "-1,234,567"},
        {10'000'000, "10.00M"},
        {12'345'000, "12.35M"}, // a binary double would round this half down
        {12'344'999, "12.34M"},
        {123'456'789, "123.46M"},
        {1'234'567'890'123, "1,234,567.89M"},
        {INT64_MAX, "9,223,372,036,854.78M"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIManager::GetGoldStr(c.amount), c.text) << c.amount;
}

TEST(UIManagerFormat, DiamondsSwitchToThousandsThenMillions)
{
    struct Case
    {
        std::int64_t amount;
        const char* text;
    };
    // The unit is chosen before rounding, so 999,999 stays in thousands as 1,000.00K. Unlike cash,
    // plain digits carry no separator.
    const Case cases[] = {
        {9'999, "9999"},   {10'000, "10.00K"},  {12'345, "12.35K"}, {999'999, "1,000.00K"},
        {1'000'000, "1.00M"}, {1'005'000, "1.01M"}, {-5, "-5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIManager::GetDiamondStr(c.amount), c.text) << c.amount;
}

TEST(UIManagerFormat, RemoveZeroCountdown)
{
    struct Case
    {
        std::int32_t seconds;
        const char* text;
    };
    // At most two units appear. Minutes are dropped only when nothing is left after the hours:
    // 3600 gives 1h, but 3605 gives 1h 0m with its 5 seconds unseen. Integer division truncates
    // towards zero, so -125 splits into -2 and -5 and each part carries the sign.
    const Case cases[] = {
        {7200, "2h"}, {3725, "1h 2m"}, {3605, "1h 0m"}, {3600, "1h"},   {3601, "1h 0m"},
        {45, "45s"},  {0, "0s"},       {59, "59s"},     {120, "2m"},    {125, "2m 5s"},
        {-125, "-2m -5s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIManager::GetCDStringRemoveZero(c.seconds), c.text) << c.seconds;
}

TEST(UIManagerFormat, SpanCountdowns)
{
    // From an hour up the text has days and hours, even with 0 days; below that it has minutes and
    // seconds.
    EXPECT_EQ(UIManager::GetCDStringDay(Span(1, 3, 20, 0)), "1d3h");
    EXPECT_EQ(UIManager::GetCDStringDay(Span(0, 5, 0, 0)), "0d5h");
    EXPECT_EQ(UIManager::GetCDStringDay(Span(0, 0, 12, 5)), "12m5s");
    EXPECT_EQ(UIManager::GetCDStringDay(TimeSpan()), "0m0s");

    EXPECT_EQ(UIManager::GetCDStringMin(Span(0, 1, 20, 0)), "1h20m");
    // A started second adds a whole minute, and the addition carries: 59:30 becomes 1h0m.
    EXPECT_EQ(UIManager::GetCDStringMin(Span(0, 1, 20, 1)), "1h21m");
    EXPECT_EQ(UIManager::GetCDStringMin(Span(0, 0, 59, 30)), "1h0m");
    // Days are left out, so 1 day 2:05 reads 2h5m, and 23:59:30, raised to a full day, reads 0h0m.
    EXPECT_EQ(UIManager::GetCDStringMin(Span(1, 2, 5, 0)), "2h5m");
    EXPECT_EQ(UIManager::GetCDStringMin(Span(0, 23, 59, 30)), "0h0m");
    // Half a second is no started second: the seconds part is 0, nothing is added.
    EXPECT_EQ(UIManager::GetCDStringMin(Span(0, 0, 5, 0.5)), "0h5m");

    EXPECT_EQ(UIManager::GetCDStringSecond(Span(0, 1, 2, 3)), "1h2m3s");
    EXPECT_EQ(UIManager::GetCDStringSecond(-Span(0, 1, 2, 3)), "-1h-2m-3s");
}

TEST(UIManagerFormat, StyleWrappers)
{
    EXPECT_EQ(UIManager::GetColorStrByStyle("x", "ColorGold"), "<style=\"ColorGold\">x</style>");
    EXPECT_EQ(UIManager::GetColorStrByQuality("x", 1001), "<style=\"ColorGreenVantle\">x</style>");
    EXPECT_EQ(UIManager::GetColorStrByQuality("x", 1004), "<style=\"ColorGold\">x</style>");
    // A quality without a style returns the text unwrapped.
    EXPECT_EQ(UIManager::GetColorStrByQuality("x", 7), "x");
}

} // namespace

#include "SettingsFixture.h"
#include "framework/core/localization/LanguageManager.h"

namespace
{

using UIManagerFormatLanguage = SettingsFixture;

TEST_F(UIManagerFormatLanguage, NumbersGrowInChineseAndJapaneseOnly)
{
    using Corvane::DefaultLanguage;
    struct Case
    {
        DefaultLanguage language;
        const char* text;
    };
    for (const Case& c : {Case{DefaultLanguage::Chinese_Simplified, "<style=\"SizeNumInCN\">5</style>"},
                          Case{DefaultLanguage::Chinese_Traditional, "<style=\"SizeNumInCN\">5</style>"},
                          Case{DefaultLanguage::Japanese, "<style=\"SizeNumInCN\">5</style>"},
                          Case{DefaultLanguage::English, "5"}, Case{DefaultLanguage::FollowSystem, "5"}})
    {
        // GetCNLangugeNum takes only the number and finds the language itself, so each case has to
        // select its own first.
        Corvane::LanguageManager::SetSelectedLanguage(c.language);
        EXPECT_EQ(UIManager::GetCNLangugeNum(5), c.text) << static_cast<int>(c.language);
    }
}

} // namespace

namespace
{

TEST(UIManagerFormat, ModelTextFormatsTheLabelsOwnTermAndLeavesAnUntermedLabelAlone)
{
    Engine::Runtime runtime;
    ASSERT_TRUE(Corvane::LocalizationManager::LoadTable("Term,English\nSignIn_Day,Day {0}\n"));
    const auto english = Corvane::LocalizationManager::FindSupportedLanguage("English");
    ASSERT_TRUE(english.has_value());
    Corvane::LocalizationManager::SetCurrentLanguage(*english);

    auto* termed = Engine::SceneObject::Create("termed")->AddComponent<Engine::UI::Text>();
    termed->Owner().AddComponent<Corvane::Localize>()->Term = "SignIn_Day";
    termed->SetText("template");
    // The text is built from the label's term, not from what it shows: Day {0} with 3 replaces the
    // old content.
    UIManager::SetModelText(termed, 3);
    EXPECT_EQ(termed->text, "Day 3");

    auto* plain = Engine::SceneObject::Create("plain")->AddComponent<Engine::UI::Text>();
    plain->SetText("template");
    UIManager::SetModelText(plain, 3);
    EXPECT_EQ(plain->text, "template");
    // A null label must be tolerated; there is nothing to compare, the call only has to return.
    UIManager::SetModelText(nullptr, 3);
}

} // namespace
