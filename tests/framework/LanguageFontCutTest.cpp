/*
 * Checks which CJK cut the engine font reports after a language switch. The loop sets each
 * language by its localization name and compares the cut read back from the font.
 */
#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "framework/core/DefaultLanguage.h"
#include "framework/core/localization/LocalizationManager.h"

namespace
{

using Corvane::DefaultLanguage;
using Corvane::LocalizationManager;
using Engine::Font;

// Han characters must take the reader's own form: a Korean or Japanese player who sees the
// Chinese cut reads the wrong shapes.
TEST(LanguageFontCutTest, TheCurrentLanguageChoosesTheCjkCut)
{
    struct Case
    {
        DefaultLanguage language;
        Font::CjkCut cut;
    };
    // Russian and English have no Han form of their own; they expect the Simplified Chinese cut.
    const Case cases[] = {
        {DefaultLanguage::Japanese, Font::CjkCut::Japanese},
        {DefaultLanguage::Korean, Font::CjkCut::Korean},
        {DefaultLanguage::Chinese_Traditional, Font::CjkCut::TraditionalChinese},
        {DefaultLanguage::Chinese_Simplified, Font::CjkCut::SimplifiedChinese},
        {DefaultLanguage::Russian, Font::CjkCut::SimplifiedChinese},
        {DefaultLanguage::English, Font::CjkCut::SimplifiedChinese},
    };
    // The current language is static state, so it is put back after the loop; EXPECT lets a
    // failing case still reach that restore.
    const std::string before = LocalizationManager::CurrentLanguage();
    for (const Case& c : cases)
    {
        LocalizationManager::SetCurrentLanguage(Corvane::LocalizationLanguageName(c.language));
        EXPECT_EQ(Font::CurrentCjkCut(), c.cut) << Corvane::DefaultLanguageName(c.language);
    }
    LocalizationManager::SetCurrentLanguage(before);
}

} // namespace
