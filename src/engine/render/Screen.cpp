/*
 * Holds the surface size and the world's drawing scale in file-level variables, with setters that
 * keep each size at 1 or more.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
int width = Screen::DefaultWidth;
int height = Screen::DefaultHeight;
float worldDrawingScale = 1.0f;
} // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }

void Screen::SetSize(int newWidth, int newHeight)
{
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

float Screen::WorldDrawingScale() { return worldDrawingScale; }

void Screen::SetWorldDrawingScale(float scale)
{
    // NaN is caught first because std::clamp would not bring it into range; 0.05 becomes 0.1.
    worldDrawingScale = std::isnan(scale) ? 1.0f : std::clamp(scale, 0.1f, 1.0f);
}

} // namespace Engine
