/*
 * Checks page texts against their boxes in two ways: a small handmade template pins which labels
 * are reported and with what wording, and then the templates on disk are checked in languages 1 to
 * 13. The fixture provides a canvas and the resource root. Label trees are built once below that
 * canvas and checked again after each language switch, so the language must be set before Check is
 * called. Findings are collected as text and reported together at the end.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "PageTextFit.h"
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiRect.h"
#include "framework/core/DefaultLanguage.h"
#include "framework/core/localization/LocalizationManager.h"
#include "ui/UiPages.h"

namespace
{

using Corvane::DefaultLanguage;

// Pages laid out as the window lays them out: the default font chain, not fixed advances.
class PageTextFitTest : public ::testing::Test
{
protected:
    PageTextFitTest()
    {
        // The resource root is set before a test reads templates through Root(), and the interface
        // is reset before the canvas is created, so nothing created here is lost to the reset.
        Lumora::RegisterUiPages();
        Engine::UI::UISystem::Reset();
        Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({}));
        root = Engine::SceneObject::Create("Canvas");
        root->AddComponent<Engine::UI::UiRect>();
        root->AddComponent<Engine::UI::Canvas>();
        root->AddComponent<Engine::UI::CanvasScaler>();
    }
    ~PageTextFitTest() override
    {
        // The current language is static state and the all-languages test leaves it at value 13,
        // so English is put back for the tests that follow.
        Corvane::LocalizationManager::SetCurrentLanguage(Corvane::LocalizationManager::Language{"English", "en"});
        Engine::UI::UISystem::Reset();
    }

    // As a member, the runtime exists before the constructor body creates scene objects and is
    // destroyed after the destructor body has reset the interface.
    Engine::Runtime runtime;
    Engine::SceneObject* root = nullptr;
};

// What the pages put into the terms that take arguments, at their widest in play.
const std::map<std::string, std::vector<std::string>> Samples{
    {"Boost_Profit_TimeLimit", {"2h 00m"}},
    {"Shop_Assistant_Offline", {"8"}},
    {"Shop_Assistant_Profit", {"123.45K"}},
    {"Shop_Free_NextIn", {"23:59:59"}},
    {"Shop_Season_Title", {"12"}},
    {"Shop_Season_Worth", {"1,280"}},
    {"Shop_Vip_Fund_Total", {"12,000"}},
    {"Shop_Window_DiscountIn", {"3"}},
    {"SignIn_Txt_Day", {"7"}},
    {"SignIn_Txt_OnLine_Next", {"23:59:59"}},
    {"SignIn_Txt_OnLine_Refresh", {"23:59:59"}},
};

TEST_F(PageTextFitTest, NamesEachLabelThatDoesNotFitAndHow)
{
    ASSERT_NE(Engine::UI::UISystem::DrawFont(), nullptr) << "the check needs the game's fonts installed";
    // Each label is made for one outcome. Line may not wrap, so it runs past 100; Word holds no
    // space to break at within 60; Lines wraps but needs more height than 30; Empty has a 1 by 1
    // box but no text to overflow it.
    const auto page = nlohmann::ordered_json::parse(R"({"name": "Pop", "components": [{"type": "UiRect"}], "children": [
        {"name": "Fits", "components": [{"type": "UiRect", "sizeOffset": [300, 40]}, {"type": "Text", "text": "Close", "fontSize": 24}]},
        {"name": "Line", "components": [{"type": "UiRect", "sizeOffset": [100, 40]},
                                        {"type": "Text", "text": "A rather long line", "wrap": false}]},
        {"name": "Box", "children": [{"name": "Word", "components": [{"type": "UiRect", "sizeOffset": [60, 200]},
                                        {"type": "Text", "text": "Extraordinary"}]}]},
        {"name": "Lines", "components": [{"type": "UiRect", "sizeOffset": [100, 30]},
                                         {"type": "Text", "text": "one two three four five six"}]},
        {"name": "Empty", "components": [{"type": "UiRect", "sizeOffset": [1, 1]}, {"type": "Text"}]}]})");
    PageTextFit fit("Pop", page, root);
    // Box has no Text and is not counted, while its child Word and the textless Empty are.
    ASSERT_EQ(fit.LabelCount(), 5u);
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& overflow : fit.Check("English", true, {}))
        found.emplace_back(overflow.widget, overflow.what);
    // The comparison depends on order: findings must follow the template, and the path of a nested
    // label leaves out the root's name, Pop.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{
                         {"Line", "wider"}, {"Box/Word", "breaks a word"}, {"Lines", "taller"}}));
}

TEST_F(PageTextFitTest, EveryPageFitsItsTextsInEveryLanguage)
{
    ASSERT_NE(Engine::UI::UISystem::DrawFont(), nullptr) << "the check needs the game's fonts installed";
    const std::filesystem::path folder = Engine::Resources::Root() / "Templates" / "UI";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory iteration has no specified order, so sorting keeps the report in the same order
    // from run to run.
    std::sort(files.begin(), files.end());
    // A wrong or empty folder would otherwise pass, since no pages means no overflows.
    ASSERT_GT(files.size(), 40u);

    std::vector<std::unique_ptr<PageTextFit>> pages;
    std::size_t labels = 0;
    for (const auto& file : files)
    {
        std::ifstream in(file);
        // With exceptions turned off, malformed JSON gives a discarded value, which lets the
        // assertion name the file.
        const auto document = nlohmann::ordered_json::parse(in, nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << file;
        // A file shop/Page.json below the folder becomes the page name shop/Page.
        const std::string name = std::filesystem::relative(file, folder).replace_extension().generic_string();
        auto* holder = Engine::SceneObject::Create(name, root);
        // The holder fills the canvas, so page rectangles that are sized relative to their parent
        // get the canvas size to work from.
        Engine::UI::RectOf(*holder).StretchToParent();
        pages.push_back(std::make_unique<PageTextFit>(name, document, holder));
        labels += pages.back()->LabelCount();
    }
    ASSERT_GT(labels, 500u);

    std::vector<std::string> overflows;
    for (int value = 1; value <= 13; ++value)
    {
        const auto language = static_cast<DefaultLanguage>(value);
        // Two names are in use: this one looks the language up in the localisation facility, the
        // display name goes into the findings.
        const std::string facilityName(Corvane::LocalizationLanguageName(language));
        const auto carried = Corvane::LocalizationManager::FindSupportedLanguage(facilityName);
        ASSERT_TRUE(carried.has_value()) << facilityName;
        // Check reads the current language from the facility; its name argument only labels the
        // findings.
        Corvane::LocalizationManager::SetCurrentLanguage(*carried);
        for (const auto& page : pages)
            for (const auto& overflow : page->Check(std::string(Corvane::DefaultLanguageName(language)),
                                                   language == DefaultLanguage::English, Samples))
                overflows.push_back(PageTextFit::Describe(overflow));
    }
    // One joined message lets a single failing run list the overflows of all pages and languages.
    std::string all;
    for (const auto& line : overflows)
        all += line + "\n";
    EXPECT_TRUE(overflows.empty()) << overflows.size() << " texts do not fit:\n" << all;
}

} // namespace
