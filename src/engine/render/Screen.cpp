#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine
{
namespace
{
int width = Screen::DefaultWidth;
int height = Screen::DefaultHeight;
} // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }

void Screen::SetSize(int newWidth, int newHeight)
{
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

} // namespace Engine
