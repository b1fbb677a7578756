#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/record/RecordTypes.h"

namespace Lumora
{

// What the box-opening show shows, and so which buttons it offers after the result.
enum class BoxMode : std::int32_t
{
    NormalBox = 0,
    RareBox = 1,
    SuperRareBox = 2,
    NormalFreeBox = 3,
    MoviePack = 4,
    Movie = 5,
};

// The box entry (price, key kind, key icon) a mode stands for.
std::int32_t BoxIndexOfMode(BoxMode mode);
// The mode of a gacha opening of a box.
BoxMode ModeOfOpening(std::int32_t boxIndex, bool isFree);

// The one way the again pane offers to open the same box once more.
enum class AgainButton
{
    CloseOnly, // a granted movie: nothing to open again
    Key,
    Free,
    Diamond,
    Video,
    SkipVideo, // the video button's place under the no-ads purchase
};
struct AgainState
{
    std::int32_t keys = 0;
    bool freeBoxReady = false;
    std::int32_t freeBoxesLeft = 0;
    bool noAds = false;
};
AgainButton ChooseAgainButton(BoxMode mode, const AgainState& state);

// Quality C, B, A, S as 0 to 3 (the card, shine and sound of the show); none for another value.
std::optional<std::int32_t> QualityIndexOf(std::int32_t quality);
// The shake state the box plays: "shake1" for C, "shake2" for B, "shake3" for A and S.
std::string ShakeStateOf(std::int32_t qualityIndex);

// The show of a bought movies pack, one movie per close. The caller shows entry 0 with index 0;
// each close steps on. Answers the movie to show next, or none when the show is over (the index
// is then back at -1 and the list empty). An index with no list behind it ends the show at once,
// so it can never read past the list nor hold over to the next close of a gacha show.
std::optional<Corvane::MovieRecordData> StepMoviesPack(std::int32_t& index,
                                                       std::vector<Corvane::MovieRecordData>& list);

// The four stages of the show on real time: a wait, the drop with its shake, the card effect,
// then the result, which stays. An opening again from the result starts at the card effect.
class BoxShowTimeline
{
public:
    enum class Stage : std::int32_t
    {
        Waiting = 0,
        Dropping = 1,
        CardEffect = 2,
        Result = 3,
    };

    float timeStartDelay = 0.5f;
    float timeDropBox = 0.97f;
    float timeParticleCard = 1.6f;

    void Start(bool again);
    // Adds a frame's real time; answers the stage entered on this frame, if any. A stage ends on
    // the first frame its time is reached.
    std::optional<Stage> Advance(float realDelta);

    Stage stage = Stage::Result;
    float timer = 0.0f;
};

} // namespace Lumora
