/*
 * Decides how the box-opening show proceeds, without drawing anything: which button follows, which
 * shake plays, which pack movie comes next and when a stage ends. Pack progress lives in the
 * caller's index and list, which StepMoviesPack edits in place. The timeline rests at Result until
 * Start is called, then needs one Advance per frame.
 */
#include "shop/BoxShow.h"

namespace Lumora
{

std::int32_t BoxIndexOfMode(BoxMode mode)
{
    switch (mode)
    {
    case BoxMode::RareBox:
        return 1;
    case BoxMode::SuperRareBox:
        return 2;
    default:
        return 0;
    }
}

BoxMode ModeOfOpening(std::int32_t boxIndex, bool isFree)
{
    if (boxIndex == 1)
        return BoxMode::RareBox;
    if (boxIndex == 2)
        return BoxMode::SuperRareBox;
    // The free flag matters only here; boxes 1 and 2 have no free mode.
    return isFree ? BoxMode::NormalFreeBox : BoxMode::NormalBox;
}

AgainButton ChooseAgainButton(BoxMode mode, const AgainState& state)
{
    if (mode == BoxMode::MoviePack || mode == BoxMode::Movie)
        return AgainButton::CloseOnly;
    // The order sets the priority: with one key and a free box ready, the answer is Key. Past this
    // test, only a show opened as a free box can be offered a free box or a video.
    if (state.keys > 0)
        return AgainButton::Key;
    if (mode != BoxMode::NormalFreeBox)
        return AgainButton::Diamond;
    if (state.freeBoxReady)
        return AgainButton::Free;
    if (state.freeBoxesLeft <= 0)
        return AgainButton::Diamond;
    return state.noAds ? AgainButton::SkipVideo : AgainButton::Video;
}

std::optional<std::int32_t> QualityIndexOf(std::int32_t quality)
{
    // Maps 1001 to 0 and 1004 to 3; 1005 gives 4 and is refused.
    const std::int32_t index = quality - 1001;
    if (index < 0 || index > 3)
        return std::nullopt;
    return index;
}

std::string ShakeStateOf(std::int32_t qualityIndex)
{
    if (qualityIndex <= 0)
        return "shake1";
    return qualityIndex == 1 ? "shake2" : "shake3";
}

std::optional<Corvane::MovieRecordData> StepMoviesPack(std::int32_t& index, std::vector<Corvane::MovieRecordData>& list)
{
    if (index < 0 || list.empty())
    {
        index = -1;
        list.clear();
        return std::nullopt;
    }
    ++index;
    if (static_cast<std::size_t>(index) >= list.size())
    {
        index = -1;
        list.clear();
        return std::nullopt;
    }
    // Copied out because the list may be cleared just below. With three movies and index 0, the
    // closes answer entry 1, then entry 2 with the list already emptied, then none.
    Corvane::MovieRecordData next = list[static_cast<std::size_t>(index)];
    if (static_cast<std::size_t>(index) + 1 == list.size())
    {
        index = -1;
        list.clear();
    }
    return next;
}

void BoxShowTimeline::Start(bool again)
{
    stage = again ? Stage::CardEffect : Stage::Waiting;
    timer = 0.0f;
}

std::optional<BoxShowTimeline::Stage> BoxShowTimeline::Advance(float realDelta)
{
    if (stage == Stage::Result)
        return std::nullopt;
    timer += realDelta;
    const float length = stage == Stage::Waiting ? timeStartDelay : stage == Stage::Dropping ? timeDropBox : timeParticleCard;
    if (timer < length)
        return std::nullopt;
    // Relies on the stages being numbered consecutively in playing order. Time beyond the stage's
    // length is dropped, so a long frame advances one stage at most.
    stage = static_cast<Stage>(static_cast<std::int32_t>(stage) + 1);
    timer = 0.0f;
    return stage;
}

} // namespace Lumora
