#pragma once

namespace Lumora
{

enum class GuideShapeType
{
    Rect = 0,
    Circle = 1,
};

// Where the pointing tip sits beside the hole; None shows no tip.
enum class GuideTipType
{
    CircleLeft = 0,
    CircleRight = 1,
    CircleLeftBottom = 2,
    CircleRightBottom = 3,
    None = 4,
};

// How a camera step moves the view.
enum class GuideCameraType
{
    Follow = 0,
    Focus = 1,
    DirectSet = 2,
};

// What a camera step follows, or whose queue bar a count-down step points at.
enum class GuideFollowType
{
    FirstBus = 0,
    FirstPassenger = 1,
    FoodCounter = 2,
};

enum class GuideFollowPhase
{
    Prepare = 0,
    Focusing = 1,
    Following = 2,
    Stopped = 3,
};

} // namespace Lumora
