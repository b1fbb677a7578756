/*
 * Drives a number roller frame by frame and compares the label text it leaves after each one. The
 * first target given to a shown roller is taken at once; later targets are approached by a tenth
 * of the remaining gap per frame until the number snaps onto them. The tests therefore set a first
 * target before they expect a roll. Formatting is checked apart from the movement, through the
 * static formatter.
 */
#include <string>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/ui/Text.h"
#include "ui/widgets/TalwenNumberRoller.h"

namespace
{

using Talwen::UI::TalwenNumberRoller;
using Format = TalwenNumberRoller::Format;

class NumberRoller : public UiFixture
{
protected:
    NumberRoller()
    {
        object = Box("Counter", root, {200, 50});
        label = object->AddComponent<Engine::UI::Text>();
        roller = object->AddComponent<TalwenNumberRoller>();
        Frame();
    }
    std::string Shown() const { return label->text; }
    // Texts of the frames until the roll is over (at most limit frames).
    std::vector<std::string> Roll(int limit = 400, double frameSeconds = 1.0 / 60.0)
    {
        std::vector<std::string> texts;
        // The comparison is exact, so only the final snap onto the target ends the loop early; a
        // roller already on its target gives an empty list.
        for (int i = 0; i < limit && roller->num != roller->target; ++i)
        {
            Frame(frameSeconds);
            texts.push_back(Shown());
        }
        return texts;
    }

    Engine::SceneObject* object = nullptr;
    Engine::UI::Text* label = nullptr;
    TalwenNumberRoller* roller = nullptr;
};

TEST_F(NumberRoller, FormatsByKind)
{
    struct Case
    {
        Format format;
        std::int64_t value;
        const char* text;
    };
    // The limits differ by kind: gold stays grouped at 9,999,999, while diamonds shorten from
    // 10,000 on. The two decimals are rounded, so 12,345,678 reads 12.35M.
    for (const Case& c : {Case{Format::Gold, 9'999'999, "9,999,999"}, Case{Format::Gold, 12'345'678, "12.35M"},
                          Case{Format::Diamond, 9'999, "9999"}, Case{Format::Diamond, 10'000, "10.00K"},
                          Case{Format::Diamond, 1'500'000, "1.50M"}, Case{Format::MoneyNoSymbol, 12'345'678, "12,345,678"},
                          Case{Format::Normal, 12'345'678, "12345678"}})
        EXPECT_EQ(TalwenNumberRoller::FormatValue(c.format, c.value), c.text) << c.value;
}

TEST_F(NumberRoller, FirstTargetJumpsLaterOnesRollAndAReshownRollerJumpsAgain)
{
    roller->SetTarget(100);
    EXPECT_EQ(Shown(), "100");
    roller->SetTarget(200);
    Frame();
    // One frame covers a tenth of the gap of 100.
    EXPECT_EQ(Shown(), "110");
    Roll();
    EXPECT_EQ(Shown(), "200");

    object->SetActive(false);
    object->SetActive(true);
    // No frame runs in between: switching the object on resets the text by itself and makes the
    // next target a first one again.
    EXPECT_EQ(Shown(), "0");
    roller->SetTarget(300);
    EXPECT_EQ(Shown(), "300");
}

TEST_F(NumberRoller, ShowsTheCeilingOnTheWayUpAndTheFloorOnTheWayDownThenSnaps)
{
    struct Case
    {
        std::int64_t from, to;
        const char* firstText; // one tenth of the gap covered
        int frames;            // until within a hundredth, then exactly the target
    };
    // After n frames the gap is its start times 0.9^n. From 15 it falls below 0.01 at n = 70, from
    // 100 at 88 and from 1 at 44. The first step from 0 to 15 reaches 1.5, shown as 2; from 15 to
    // 0 it reaches 13.5, shown as 13.
    for (const Case& c : {Case{0, 15, "2", 70}, Case{15, 0, "13", 70}, Case{0, 100, "10", 88}, Case{100, 99, "99", 44}})
    {
        roller->SetNum(c.from);
        roller->SetTarget(c.from); // the first target of a shown roller jumps
        roller->SetTarget(c.to);
        const std::vector<std::string> texts = Roll();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), c.firstText) << c.from << " to " << c.to;
        EXPECT_EQ(static_cast<int>(texts.size()), c.frames) << c.from << " to " << c.to;
        EXPECT_EQ(texts.back(), std::to_string(c.to));
        EXPECT_TRUE(roller->num == roller->target);
    }
}

TEST_F(NumberRoller, StepsPerFrameWhateverTheFrameTime)
{
    roller->SetTarget(0);
    roller->SetTarget(1'000);
    const std::vector<std::string> slow = Roll(400, 1.0 / 20.0);
    // The roller has had its first target, so this second run rolls as well; a jump would leave
    // the list empty and unequal to the first.
    roller->SetNum(0);
    roller->SetTarget(1'000);
    EXPECT_EQ(Roll(400, 1.0 / 144.0), slow);
}

TEST_F(NumberRoller, GoldRollsPastTenMillionIntoMillions)
{
    roller->format = Format::Gold;
    roller->SetTarget(9'999'000);
    EXPECT_EQ(Shown(), "9,999,000");
    roller->SetTarget(12'345'678);
    const std::vector<std::string> texts = Roll();
    bool inMillions = false;
    for (const std::string& text : texts)
    {
        const bool millions = text.back() == 'M';
        EXPECT_FALSE(inMillions && !millions) << "back to grouped digits: " << text;
        if (!millions)
            EXPECT_NE(text.find(','), std::string::npos) << text;
        // The flag is never cleared, so one text in millions forbids grouped digits in every later
        // frame.
        inMillions = inMillions || millions;
    }
    EXPECT_TRUE(inMillions);
    EXPECT_EQ(texts.back(), "12.35M");
}

} // namespace
