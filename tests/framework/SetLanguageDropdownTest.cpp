#include "framework/core/localization/SetLanguageDropdown.h"

#include <nlohmann/json.hpp>

#include "SettingsFixture.h"

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/resources/Template.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/core/ResourcesManager.h"
#include "framework/core/localization/LanguageManager.h"
#include "framework/core/localization/LocalizationManager.h"

using Corvane::DefaultLanguage;
using Corvane::LanguageManager;
using Corvane::LocalizationManager;

namespace
{

constexpr const char* ThreeLanguages = "Term,English,Chinese_Simplified,Japanese\n"
                                       "Common_Title,Cinema,影院,映画館\n";

// A dropdown with a caption and the language lister, from a template as a page would hold it,
// over a term table of three languages with English chosen and saved.
class LanguageDropdown : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        Corvane::ResourcesManager::SetTextSource([](std::string_view) { return std::nullopt; });
        ASSERT_TRUE(LocalizationManager::LoadTable(ThreeLanguages));
        LanguageManager::ChangeLanguageTo(DefaultLanguage::English);
        Corvane::RegisterPageComponents();
        const auto document = nlohmann::ordered_json::parse(R"({
            "name": "LanguageDropdown", "layer": "UI", "active": false,
            "components": [
                {"type": "UiRect", "sizeOffset": [300, 60]},
                {"type": "Dropdown", "captionText": {"ref": "Label"}, "options": ["Option A"]},
                {"type": "SetLanguageDropdown"}
            ],
            "children": [{"name": "Label", "components": [{"type": "UiRect"}, {"type": "Text"}]}]
        })");
        auto made = Engine::Template::FromJson("Test/LanguageDropdown", document);
        ASSERT_NE(made, nullptr);
        object = made->CreateInstance();
        dropdown = object->GetComponent<Engine::UI::Dropdown>();
        caption = object->FindChild("Label")->GetComponent<Engine::UI::Text>();
        ASSERT_NE(dropdown, nullptr);
        ASSERT_NE(object->GetComponent<Corvane::SetLanguageDropdown>(), nullptr);
    }
    void TearDown() override
    {
        LanguageManager::ChangeLanguageTo(DefaultLanguage::English);
        Corvane::ResourcesManager::SetTextSource(nullptr);
        SettingsFixture::TearDown();
    }
    void Show()
    {
        object->SetActive(false);
        object->SetActive(true);
    }
    // The dropdown's own lines: the analytics handler the services start reports that it is ready
    // from its own thread, whenever its check ends, so that line may fall anywhere among them.
    std::vector<std::string> InfoLines() const
    {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.level == Engine::LogLevel::Info && !line.text.ends_with(": analytics ready"))
                out.push_back(line.text);
        return out;
    }

    Engine::Runtime runtime;
    Engine::ScopedLogCapture log;
    Engine::SceneObject* object = nullptr;
    Engine::UI::Dropdown* dropdown = nullptr;
    Engine::UI::Text* caption = nullptr;
};

TEST_F(LanguageDropdown, ItListsTheCarriedLanguagesWithTheCurrentOneChosenEachTimeItIsShown)
{
    Show();
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"English", "Chinese (Simplified)", "Japanese"}));
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->text, "English");

    // Hidden, the language changes elsewhere and the table loses a language: shown again, it
    // follows both, and the change handler is still there only once.
    object->SetActive(false);
    ASSERT_TRUE(LocalizationManager::LoadTable("Term,English,Japanese\nCommon_Title,Cinema,映画館\n"));
    LanguageManager::ChangeLanguageTo(DefaultLanguage::Japanese);
    object->SetActive(true);
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"English", "Japanese"}));
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(caption->text, "Japanese");
    log.Clear();
    dropdown->SetValue(0);
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"0", "English"}));

    // A current language the table does not carry leaves nothing chosen.
    object->SetActive(false);
    LocalizationManager::SetCurrentLanguage("Klingon");
    object->SetActive(true);
    EXPECT_EQ(dropdown->Value(), -1);
    EXPECT_EQ(caption->text, "");
}

TEST_F(LanguageDropdown, APickChangesTheFacilitysLanguageAndLogsItButSavesNoChoice)
{
    Show();
    dropdown->SetValue(1);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Chinese (Simplified)");
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "zh-CN");
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"1", "Chinese (Simplified)"}));
    EXPECT_EQ(LanguageManager::SelectedLanguage(), DefaultLanguage::English);
    Restart();
    EXPECT_EQ(LanguageManager::SelectedLanguage(), DefaultLanguage::English) << "the next start";
}

TEST_F(LanguageDropdown, ANegativeIndexBecomesTheFirstLanguageAndIsWrittenBack)
{
    Show();
    dropdown->SetValue(2);
    ASSERT_EQ(LocalizationManager::CurrentLanguage(), "Japanese");
    log.Clear();
    dropdown->SetValue(-1);
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->text, "English");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"0", "English"}));
}

} // namespace
