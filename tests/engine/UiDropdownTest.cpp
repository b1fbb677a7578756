/*
 * Drives a dropdown through taps and direct calls, and checks its value, caption, open list and
 * reported changes together. Make builds the widget on the fixture's canvas and records each
 * reported index in told, which lets a test tell a silent change from a reported one. Taps go
 * through EventSystem at screen points, followed by a frame. The last test builds the dropdown
 * from a JSON template instead.
 */
#include "UiFixture.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Template.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

namespace
{

using namespace Engine::UI;
using Engine::SceneObject;

// A 300 x 60 dropdown with a caption, three options and the second chosen, at (0, y) from the
// screen's centre; every change it reports is kept.
class UiDropdown : public UiFixture
{
protected:
    Dropdown* Make(float y = 0.0f)
    {
        SceneObject* object = ImageBox("Language", root, {300, 60}, {0, y});
        SceneObject* caption = Box("Caption", object, {300, 60});
        captionText = caption->AddComponent<Text>();
        auto* dropdown = object->AddComponent<Dropdown>();
        dropdown->captionText = Engine::Handle<Text>(captionText);
        dropdown->options = {"English", "Français", "日本語"};
        dropdown->value = 1;
        // The fields above are written directly, so the caption is brought up to date by hand.
        dropdown->RefreshShownValue();
        dropdown->onValueChanged.AddListener([this](int index) { told.push_back(index); });
        return dropdown;
    }
    // The centre of row i of a list opened below the dropdown at the screen's centre.
    static glm::vec2 Row(int i) { return {360.0f, 610.0f - 30.0f - 60.0f * static_cast<float>(i)}; }
    // Gives the row labels from top to bottom, or an empty vector when no list is open.
    std::vector<std::string> RowTexts(Dropdown& dropdown)
    {
        std::vector<std::string> out;
        std::vector<Text*> labels;
        if (SceneObject* list = dropdown.Owner().FindChild("Dropdown List"))
            list->GetComponentsInChildren(labels);
        for (Text* label : labels)
            out.push_back(label->text);
        return out;
    }
    // Runs one frame after the tap, so the checks that follow see the state a whole frame later.
    void TapAndSettle(glm::vec2 at)
    {
        EventSystem::Tap(at);
        Frame();
    }

    Text* captionText = nullptr;
    std::vector<int> told;
};

TEST_F(UiDropdown, ATapOpensTheRowsARowPicksAndATapOutsideClosesWithoutAChange)
{
    Dropdown* dropdown = Make();
    EXPECT_EQ(captionText->text, "Français");
    EXPECT_FALSE(dropdown->IsExpanded());

    TapAndSettle(Centre());
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(RowTexts(*dropdown), (std::vector<std::string>{"English", "Français", "日本語"}));
    // The closed box spans y 610 to 670, and rows of 60 hang below it, so row 2 is centred at 610
    // - 30 - 120 = 460.
    TapAndSettle(Row(2));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(captionText->text, "日本語");
    EXPECT_EQ(told, (std::vector<int>{2}));

    // Picking the chosen row again closes the list and reports nothing.
    TapAndSettle(Centre());
    TapAndSettle(Row(2));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(told, (std::vector<int>{2}));

    // A tap outside closes the list and does not reach the button it lands on.
    SceneObject* under = ImageBox("Under", root, {100, 100}, {-300, 500});
    // As first sibling the button lies behind the dropdown and whatever is added to the canvas
    // later. It covers x 10 to 110 and y 1090 to 1190, so (60, 1140) is its centre.
    under->SetAsFirstSibling();
    int pressed = 0;
    under->AddComponent<Button>()->onClick.AddListener([&] { ++pressed; });
    TapAndSettle(Centre());
    ASSERT_TRUE(dropdown->IsExpanded());
    TapAndSettle({60, 1140});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(told, (std::vector<int>{2}));
    // The same point is tapped again to show that the open list, not the button's place, kept the
    // first tap away.
    TapAndSettle({60, 1140});
    EXPECT_EQ(pressed, 1) << "with the list closed the button takes taps again";

    // Switched off, or hidden while open, it opens nothing and leaves no list or blocker behind.
    dropdown->interactable = false;
    TapAndSettle(Centre());
    EXPECT_FALSE(dropdown->IsExpanded());
    dropdown->interactable = true;
    TapAndSettle(Centre());
    // Hiding the owner while the list is open must also clear the blocker, which is looked up
    // under the canvas root and not under the dropdown.
    dropdown->Owner().SetActive(false);
    Frame();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(root->FindChild("Blocker"), nullptr);
    TapAndSettle({60, 1140});
    // The count going from 1 to 2 shows that nothing unseen is still catching taps over the
    // button.
    EXPECT_EQ(pressed, 2);
}

TEST_F(UiDropdown, AListThatWouldLeaveTheScreenOpensAboveTheCaption)
{
    // The box is centred at y 640 - 600 = 40 and spans 10 to 70. Three rows of 60 need 180, so a
    // list below it would reach down to -170.
    Dropdown* dropdown = Make(-600.0f);
    dropdown->Show();
    SceneObject* list = dropdown->Owner().FindChild("Dropdown List");
    ASSERT_NE(list, nullptr);
    const UIRect box = RectOf(*list).WorldRect();
    EXPECT_FLOAT_EQ(box.min.y, 70.0f) << "the list's bottom edge meets the caption's top";
    EXPECT_FLOAT_EQ(box.size.y, 180.0f);
}

TEST_F(UiDropdown, ANegativeIndexMeansNoneChosenAndAnIndexPastTheEndTheLastOption)
{
    Dropdown* dropdown = Make();
    struct Case
    {
        int set;
        int value;
        const char* caption;
    };
    // The cases run in order on one dropdown that starts at 1. The second sets -1 when the value
    // is already -1, which is why told ends with three entries for four calls.
    const Case cases[] = {{-5, -1, ""}, {-1, -1, ""}, {7, 2, "日本語"}, {0, 0, "English"}};
    for (const auto& c : cases)
    {
        dropdown->SetValue(c.set);
        EXPECT_EQ(dropdown->Value(), c.value) << c.set;
        EXPECT_EQ(captionText->text, c.caption) << c.set;
    }
    EXPECT_EQ(told, (std::vector<int>{-1, 2, 0})) << "only changes are reported";

    // With none chosen the list marks no row.
    dropdown->SetValueWithoutNotify(-1);
    dropdown->Show();
    std::vector<Image*> rows;
    dropdown->Owner().FindChild("Dropdown List")->GetComponentsInChildren(rows);
    // GetComponentsInChildren also returns the component on the list object itself, and puts it
    // first.
    rows.erase(rows.begin()); // the list's own background
    ASSERT_EQ(rows.size(), 3u);
    for (const Image* row : rows)
        EXPECT_EQ(row->color, dropdown->rowColor);
}

TEST_F(UiDropdown, ReplacedOptionsKeepTheChoiceWhereItFitsAndAnOpenListShowsThem)
{
    Dropdown* dropdown = Make();
    // Index 2 is the last of three options, so it no longer fits once two remain and falls back to
    // 1.
    dropdown->SetValueWithoutNotify(2);
    dropdown->Show();

    dropdown->SetOptions({"Deutsch", "Italiano"});
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(captionText->text, "Italiano");
    ASSERT_TRUE(dropdown->IsExpanded());
    // A frame passes before the rows are read, and the exact comparison then fails if a row of the
    // old list is still there.
    Frame();
    EXPECT_EQ(RowTexts(*dropdown), (std::vector<std::string>{"Deutsch", "Italiano"}));
    TapAndSettle(Row(0));
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(captionText->text, "Deutsch");

    // With no options left there is nothing to fall back to, so the value becomes -1 and the
    // caption empty.
    dropdown->SetOptions({});
    EXPECT_EQ(dropdown->Value(), -1);
    EXPECT_EQ(captionText->text, "");
    // The value also moved from 2 to 1 and from 0 to -1, yet the single entry comes from the
    // tapped row.
    EXPECT_EQ(told, (std::vector<int>{0})) << "replacing options reports no change";
}

TEST_F(UiDropdown, ATemplateHoldsItsOptionsChoiceAndCaption)
{
    // The component types are registered before the template is parsed, since the JSON names them
    // by string.
    RegisterComponents();
    const auto document = nlohmann::ordered_json::parse(R"({
        "name": "Picker", "layer": "UI",
        "components": [
            {"type": "UiRect", "sizeOffset": [300, 60]},
            {"type": "Image", "color": "#FFFFFF"},
            {"type": "Dropdown", "captionText": {"ref": "Label"}, "options": ["One", "Two"],
             "value": 1, "rowHeight": 50, "rowSprite": "cell_bg_normal", "chosenRowColor": "#FFCC00"}
        ],
        "children": [{"name": "Label", "components": [{"type": "UiRect"}, {"type": "Text"}]}]
    })");
    auto picker = Engine::Template::FromJson("Test/Picker", document);
    ASSERT_NE(picker, nullptr);
    SceneObject* object = picker->CreateInstance(root);
    auto* dropdown = object->GetComponent<Dropdown>();
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(dropdown->rowHeight, 50.0f);
    // The caption reads "Two" without a call to RefreshShownValue, so the reference to the child
    // and the value of 1 were both applied on creation.
    EXPECT_EQ(object->FindChild("Label")->GetComponent<Text>()->text, "Two");
}

} // namespace
