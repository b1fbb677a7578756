/*
 * Drives label components through language changes and frames: Localize writes its term's text
 * into the Text on the same object, and FontMatUpdater puts a material on that Text under English.
 * The fixture loads a small inline table, starts in English and builds the labels; Frame runs the
 * runtime loop once for work that waits for the next frame.
 */
#include "framework/core/localization/Localize.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SettingsFixture.h"

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/core/ResourcesManager.h"
#include "framework/core/localization/FontMatUpdater.h"
#include "framework/core/localization/LanguageManager.h"
#include "framework/core/localization/LocalizationManager.h"

using Corvane::DefaultLanguage;
using Corvane::LanguageManager;
using Corvane::LocalizationManager;

namespace
{

// Reward_Cash has a placeholder and Common_Title has none; the first test relies on that
// difference.
constexpr const char* Terms = "Term,English,Chinese_Simplified\n"
                              "Common_Title,Cinema,影院\n"
                              "Reward_Cash,\"Get {0} cash\",\"获得{0}现金\"\n";

// A label with its term, and the keeper of its English material, on one object.
class LocalizedLabel : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        Corvane::ResourcesManager::SetTextSource([](std::string_view) { return std::nullopt; });
        ASSERT_TRUE(LocalizationManager::LoadTable(Terms));
        LanguageManager::ChangeLanguageTo(DefaultLanguage::English);
    }
    void TearDown() override
    {
        Corvane::ResourcesManager::SetTextSource(nullptr);
        SettingsFixture::TearDown();
    }
    Engine::UI::Text* Label(const char* term)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(term);
        auto* text = object->AddComponent<Engine::UI::Text>();
        object->AddComponent<Corvane::Localize>()->Term = term;
        // Term can only be set once AddComponent has returned, so switching the object off and on
        // makes Localize enable again with the term in place.
        object->SetActive(false);
        object->SetActive(true);
        return text;
    }
    void Frame() { runtime.Loop().RunFrame(1.0 / 60.0); }

    // As a member it is built before SetUp runs and outlives TearDown, so labels are created and
    // updated while the runtime exists.
    Engine::Runtime runtime;
};

TEST_F(LocalizedLabel, ALabelFollowsEveryLanguageChangeWhileItsArgumentsStayItsPagesToFill)
{
    Engine::UI::Text* title = Label("Common_Title");
    Engine::UI::Text* reward = Label("Reward_Cash");
    EXPECT_EQ(title->text, "Cinema");
    // Stands for a page filling in the argument. A language change that rewrote this label would
    // show "获得{0}现金" with the placeholder bare.
    reward->SetText("Get 500 cash");

    LanguageManager::ChangeLanguageTo(DefaultLanguage::Chinese_Simplified);
    EXPECT_EQ(title->text, "影院");
    EXPECT_EQ(reward->text, "Get 500 cash") << "a text with arguments is not put back to its raw form";

    // A hidden label is brought up to date when it is shown again.
    title->Owner().SetActive(false);
    // The change does not reach the hidden label, which keeps its Chinese text until enabling it
    // looks the term up again.
    LanguageManager::ChangeLanguageTo(DefaultLanguage::English);
    EXPECT_EQ(title->text, "影院");
    title->Owner().SetActive(true);
    EXPECT_EQ(title->text, "Cinema");

    // A label that is gone is not told.
    Engine::Destroy(&title->Owner());
    // Gives the destroy call a frame to take effect. The title pointer must not be used from here
    // on, so only reward is checked.
    Frame();
    LanguageManager::ChangeLanguageTo(DefaultLanguage::Chinese_Simplified);
    EXPECT_EQ(reward->text, "Get 500 cash");
}

TEST_F(LocalizedLabel, TheEnglishMaterialIsForcedOnlyUnderEnglishAndPutBackTheFrameAfterAnotherChange)
{
    struct Case
    {
        const char* name;
        DefaultLanguage language;
        std::string mat;
        std::string after; // the label's material the frame after someone set "Outline"
    };
    // Under English with "Heavy" set, a later "Outline" is overwritten within a frame. Under
    // Chinese, or with an empty material name, "Outline" stays.
    for (const Case& c : {Case{"English", DefaultLanguage::English, "Heavy", "Heavy"},
                          Case{"Chinese", DefaultLanguage::Chinese_Simplified, "Heavy", "Outline"},
                          Case{"English without a material", DefaultLanguage::English, "", "Outline"}})
    {
        SCOPED_TRACE(c.name);
        LanguageManager::ChangeLanguageTo(c.language);
        Engine::UI::Text* label = Label("Common_Title");
        label->Owner().AddComponent<Corvane::FontMatUpdater>()->mat = c.mat;
        // Lets the updater run once first, so the next frame shows its answer to a changed
        // material and not just its start.
        Frame();
        label->fontMaterial = "Outline";
        Frame();
        EXPECT_EQ(label->fontMaterial, c.after);
        // Removed with its own frame, so the next case's language change meets no leftover label.
        Engine::Destroy(&label->Owner());
        Frame();
    }
}

TEST_F(LocalizedLabel, SwitchingToEnglishPutsTheMaterialOnAtOnceAndLeavingKeepsIt)
{
    LanguageManager::ChangeLanguageTo(DefaultLanguage::Chinese_Simplified);
    Engine::UI::Text* label = Label("Common_Title");
    label->Owner().AddComponent<Corvane::FontMatUpdater>()->mat = "Heavy";
    Frame();
    // A frame has passed with "Heavy" configured, yet nothing is forced under Chinese.
    EXPECT_EQ(label->fontMaterial, "");
    LanguageManager::ChangeLanguageTo(DefaultLanguage::English);
    EXPECT_EQ(label->fontMaterial, "Heavy") << "the language-change hook, before any frame";
    LanguageManager::ChangeLanguageTo(DefaultLanguage::Chinese_Simplified);
    Frame();
    EXPECT_EQ(label->fontMaterial, "Heavy") << "the material is never taken off";
}

} // namespace
