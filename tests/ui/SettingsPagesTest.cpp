/*
 * Drives the settings, rename and language pages built from the shipped templates, and checks the
 * bar arithmetic of the statistics page. A test opens a page by its path in UIConfig, runs frames
 * until the animation is over, calls a handler or presses a button, and then reads the page, the
 * record and the language manager. Preferences and language are process-wide, so the fixture gives
 * each test its own preferences file and starts and ends it in English. Rename counts and diamonds
 * are set by the tests that depend on them.
 */
#include <filesystem>
#include <string>

#include "ShippedPagesFixture.h"
#include "config/assets/UIConfig.h"
#include "engine/io/Preferences.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/startup/RecordPageServices.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/Messenger.h"
#include "framework/core/localization/LanguageManager.h"
#include "framework/core/localization/LocalizationManager.h"
#include "simulation/services/TutorialService.h"
#include "ui/settings/ChangeNamePop.h"
#include "ui/settings/LanguagePage.h"
#include "ui/settings/SettingsPage.h"
#include "ui/settings/StatisticsPage.h"

namespace
{

using Corvane::DefaultLanguage;
using Corvane::LanguageManager;
using Corvane::UIManager;
using namespace Lumora;

// The base constructor has loaded the tables and set up the page manager before this one runs, so
// only the saved state is added here.
class SettingsPages : public ShippedPages
{
protected:
    SettingsPages()
    {
        // The test's name is part of the path, so two of these tests running in separate processes
        // do not share a preferences file.
        folder = std::filesystem::temp_directory_path() /
                 ("lumora-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short can leave its folder behind. It has to go before Open, or its
        // old preferences would be read as this test's.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Preferences::Open(folder / "prefs.json");
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
        Engine::SceneObject::Create("RecordManager")->AddComponent<Corvane::RecordManager>();
        Corvane::InstallRecordPageServices();
        LanguageManager::ChangeLanguageTo(DefaultLanguage::English);
    }
    ~SettingsPages() override
    {
        // The language test ends in Chinese, and the texts later tests compare are English.
        LanguageManager::ChangeLanguageTo(DefaultLanguage::English);
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
        std::filesystem::remove_all(folder);
    }
    // Takes a pointer to a UIConfig member, so the path is looked up at the call. Running 0.6 s
    // means 36 frames of 1/60 s, enough for the opening animation. The page is returned unchecked,
    // so a caller has to test it for null before relying on it.
    template <typename Page>
    Page* Open(std::string UIConfig::*path)
    {
        auto* page = UIManager::Open<Page>(UIConfig::Instance()->*path);
        Run(0.6);
        return page;
    }
    void Close(std::string UIConfig::*path)
    {
        UIManager::Close(UIConfig::Instance()->*path);
        Run(0.6);
    }
    // Says only whether the button accepts a press. A hidden button can still count as live, so
    // visibility is checked separately with Shown.
    static bool Live(const Engine::Handle<Engine::UI::Button>& button) { return button->IsInteractable(); }

    // Returns a reference to the manager's own data, so a setter called on it changes what the
    // open pages read.
    Corvane::RecordData& record() { return Corvane::RecordManager::Data(); }
    std::filesystem::path folder;
};

// The first rename is free and later ones cost 10 diamonds: with one rename behind it, a balance
// of 9 shows the paid button dead and 10 makes it live. A name of spaces and tabs counts as empty
// and disables the shown button, whatever the balance.
TEST_F(SettingsPages, TheRenameButtonsFollowTheRenamesSoFarTheDiamondsAndTheTypedName)
{
    struct Case
    {
        int renames;
        int diamonds;
        std::string typed;
        bool freeShown, freeLive, paidShown, paidLive;
    };
    for (const Case& c : {Case{0, 3, "Starlight", true, true, false, false},
                          Case{1, 3, "Starlight", false, false, true, false},
                          Case{1, 9, "Starlight", false, false, true, false},
                          Case{1, 10, "Starlight", false, false, true, true},
                          Case{0, 3, " \t ", true, false, false, false},
                          Case{1, 50, "", false, false, true, false}})
    {
        SCOPED_TRACE(c.typed + " after " + std::to_string(c.renames) + " renames with " + std::to_string(c.diamonds));
        record().SetAnalyticsData("ChangeNameTotalCount", c.renames);
        record().SetDiamond(c.diamonds);
        auto* pop = Open<ChangeNamePop>(&UIConfig::ChangeNamePop);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->inputField->GetText(), record().cinemaName);
        pop->inputField->SetText(c.typed);
        // The page gets one frame to react to the typed text before its buttons are read.
        Frame();
        EXPECT_EQ(Shown(pop->btnFree), c.freeShown);
        EXPECT_EQ(Shown(pop->btnOk), c.paidShown);
        // Only the shown button's state reaches a player.
        EXPECT_EQ(Live(c.freeShown ? pop->btnFree : pop->btnOk), c.freeShown ? c.freeLive : c.paidLive);
        EXPECT_EQ(pop->paneGuide->ActiveSelf(), c.renames == 0);
        // Each case needs a fresh opening, because the name box and the buttons are judged from
        // the state the page opens with.
        Close(&UIConfig::ChangeNamePop);
    }
}

// Renames twice with the settings page left open underneath, so its text can be right only if it
// refreshes without being reopened. The first rename leaves the 3 diamonds alone; the second takes
// 10 of 25 and leaves 15.
TEST_F(SettingsPages, ARenameCountsIsBroadcastAndShowsAtOnceOnTheOpenSettingsPageAsTyped)
{
    record().SetDiamond(3);
    auto* settings = Open<SettingsPage>(&UIConfig::SettingsPage);
    ASSERT_NE(settings, nullptr);
    int broadcasts = 0;
    auto listener = Corvane::Messenger::AddListener("OnCinemaNameChanged", [&] { ++broadcasts; });

    auto* pop = Open<ChangeNamePop>(&UIConfig::ChangeNamePop);
    // Tags and an ampersand would be altered by any escaping or markup handling, so they prove the
    // name is stored and shown unchanged.
    pop->inputField->SetText("<b>Star</b> & co");
    Frame();
    pop->OnFreeClicked();
    Run(0.6);
    EXPECT_EQ(record().cinemaName, "<b>Star</b> & co");
    EXPECT_EQ(record().GetAnalyticsData("ChangeNameTotalCount"), 1);
    EXPECT_EQ(record().Diamond(), 3) << "the first rename is free";
    EXPECT_EQ(broadcasts, 1);
    EXPECT_EQ(settings->textName->text, "<b>Star</b> & co");
    EXPECT_FALSE(settings->textName->richText) << "a typed name is never read as markup";

    record().SetDiamond(25);
    pop = Open<ChangeNamePop>(&UIConfig::ChangeNamePop);
    ASSERT_TRUE(Shown(pop->btnOk));
    pop->inputField->SetText("Moon");
    Frame();
    pop->OnOkClicked();
    Run(0.6);
    EXPECT_EQ(record().cinemaName, "Moon");
    EXPECT_EQ(record().Diamond(), 15);
    EXPECT_EQ(record().GetAnalyticsData("ChangeNameTotalCount"), 2);
    EXPECT_EQ(broadcasts, 2);
    // Nothing here closes the box: a successful rename does that itself.
    EXPECT_FALSE(pop->IsOpened());
}

// One clip serves both directions, with on at its start and off at its end. Switching on with
// animation therefore starts at 0.99 and runs at speed -1, while switching off starts at 0 and
// runs at speed 1. A pose without animation jumps to the final position at speed 0.
TEST_F(SettingsPages, TheSwitchesPoseWithoutAnimationAndSlideWhenPlayed)
{
    auto* settings = Open<SettingsPage>(&UIConfig::SettingsPage);
    ASSERT_NE(settings, nullptr);
    Engine::UI::Animator& animator = *settings->animMusic;
    struct Case
    {
        bool isOn, isPlay;
        float time, speed;
    };
    for (const Case& c : {Case{true, true, 0.99f, -1.0f}, Case{true, false, 0.0f, 0.0f}, Case{false, true, 0.0f, 1.0f},
                          Case{false, false, 0.99f, 0.0f}})
    {
        SCOPED_TRACE(std::string(c.isOn ? "on" : "off") + (c.isPlay ? " played" : " posed"));
        // This sets only the animator and not the music setting. No frame runs before the checks,
        // so the time read back is still the starting time.
        SettingsPage::UpdateSwitchBtn(animator, c.isOn, c.isPlay);
        EXPECT_TRUE(animator.IsInState("animSwitch"));
        EXPECT_NEAR(animator.CurrentStateInfo().normalizedTime, c.time, 1e-4);
        EXPECT_EQ(animator.GetFloat("speed"), c.speed);
    }

    // Music off slides the knob forwards to the off end; on brings it back to the start.
    const float onX = Engine::UI::RectOf(animator.Owner()).anchorOffset.x;
    // The handler toggles: the first call turns the music off and the second turns it on again.
    // Each run of 0.4 s gives the knob time to move, and only its direction is compared.
    settings->OnMusic();
    Run(0.4);
    EXPECT_FALSE(Corvane::AudioManager::IsMusicEnabled());
    const float offX = Engine::UI::RectOf(animator.Owner()).anchorOffset.x;
    EXPECT_LT(offX, onX);
    settings->OnMusic();
    Run(0.4);
    EXPECT_TRUE(Corvane::AudioManager::IsMusicEnabled());
    EXPECT_GT(Engine::UI::RectOf(animator.Owner()).anchorOffset.x, offX);
}

// Covers three ways out of the language page: OK on the current language notifies nobody, a new
// choice closed without OK is dropped, and a new choice with OK notifies once.
TEST_F(SettingsPages, PickingTheLanguageInUseChangesNothingAndAnotherChangesTheOpenPagesAtOnce)
{
    auto* settings = Open<SettingsPage>(&UIConfig::SettingsPage);
    Engine::UI::Text* title = settings->Owner().FindChild("Panel/Title")->GetComponent<Engine::UI::Text>();
    ASSERT_EQ(title->text, "Settings");
    int changes = 0;
    const int listener = Corvane::LocalizationManager::AddLanguageChangedListener([&] { ++changes; });

    auto* languages = Open<LanguagePage>(&UIConfig::LanguagePage);
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->selected, DefaultLanguage::English);
    languages->OnOK();
    Run(0.6);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(LanguageManager::SelectedLanguage(), DefaultLanguage::English);

    languages = Open<LanguagePage>(&UIConfig::LanguagePage);
    // The buttons are in the order of the page's language list, so the index found here also picks
    // the button. If the language were absent, at() would throw instead of reading past the end.
    std::size_t chinese = 0;
    while (languages->languages.at(chinese) != DefaultLanguage::Chinese_Simplified)
        ++chinese;
    languages->languageBtns.at(chinese)->SetIsOn(true);
    Frame();
    EXPECT_EQ(languages->selected, DefaultLanguage::Chinese_Simplified);
    Close(&UIConfig::LanguagePage);
    EXPECT_EQ(LanguageManager::SelectedLanguage(), DefaultLanguage::English) << "closing without OK keeps the language";

    languages = Open<LanguagePage>(&UIConfig::LanguagePage);
    languages->languageBtns.at(chinese)->SetIsOn(true);
    Frame();
    languages->OnOK();
    // No frame runs after OnOK, so both the notification and the new title must have happened
    // inside the call.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(title->text, "设置");
    // The listener writes to a local counter, and the fixture's destructor changes the language
    // once more. Left registered, it would then write to a variable that no longer exists.
    Corvane::LocalizationManager::RemoveLanguageChangedListener(listener);
}

// Reports a running tutorial for as long as it is installed.
class NoviceTutorial final : public TutorialService
{
public:
    bool IsNovice() override { return true; }
};

TEST_F(SettingsPages, DuringTheTutorialATapBesideTheRenameBoxLeavesItOpen)
{
    InstallTutorialService(std::make_shared<NoviceTutorial>());
    auto* pop = Open<ChangeNamePop>(&UIConfig::ChangeNamePop);
    pop->btnBgClose->Press();
    Run(0.6);
    EXPECT_TRUE(pop->IsOpened());
    // The box is still the one opened above. The same press now closes it, which shows that the
    // tutorial was what held it open.
    InstallTutorialService(nullptr);
    pop->btnBgClose->Press();
    Run(0.6);
    EXPECT_FALSE(pop->IsOpened());
}

// Needs no pages, so it runs without the fixture. Counts are rounded first, halves to the even
// number, and the ratios use the rounded counts: 2.5 and 3.5 become 2 and 4, giving 0.5 and not
// 2.5 / 3.5. A ratio of 0.5 is still red, 0.51 is yellow and 0.76 is green. When all counts are
// zero the ratios are 0 and no division by zero shows through.
TEST(StatisticsBars, EachBarIsItsShareOfTheLargestCountColouredByHowFullItIs)
{
    using Look = StatisticsBar::Look;
    struct Case
    {
        std::vector<float> perDay;
        std::vector<std::int32_t> values;
        std::vector<float> ratios;
        std::vector<Look> looks;
    };
    for (const Case& c : {Case{{480, 240, 400}, {480, 240, 400}, {1.0f, 0.5f, 400.0f / 480.0f}, {Look::Green, Look::Red, Look::Green}},
                          Case{{100, 76, 51}, {100, 76, 51}, {1.0f, 0.76f, 0.51f}, {Look::Green, Look::Green, Look::Yellow}},
                          Case{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {Look::Red, Look::Red, Look::Red}},
                          Case{{2.5f, 3.5f, 0.5f}, {2, 4, 0}, {0.5f, 1.0f, 0.0f}, {Look::Red, Look::Green, Look::Red}}})
    {
        const std::vector<StatisticsBar> bars = StatisticsBars(c.perDay);
        ASSERT_EQ(bars.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
        {
            SCOPED_TRACE("bar " + std::to_string(i) + " of " + std::to_string(c.perDay[i]));
            EXPECT_EQ(bars[i].value, c.values[i]);
            EXPECT_FLOAT_EQ(bars[i].ratio, c.ratios[i]);
            EXPECT_EQ(bars[i].look, c.looks[i]);
        }
    }
}

} // namespace
