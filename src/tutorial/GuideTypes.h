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

} // namespace Lumora
