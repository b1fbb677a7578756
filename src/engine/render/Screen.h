#pragma once

namespace Engine
{

// The size of the drawing surface in pixels: the window's when there is one, else the reference
// portrait size headless runs render (and convert screen points) at.
class Screen
{
public:
    static constexpr int DefaultWidth = 720;
    static constexpr int DefaultHeight = 1280;

    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // The share of the surface's pixels the world is drawn at (1: full); the UI is always drawn
    // at full size. Values are kept within 0.1 to 1.
    static float WorldDrawingScale();
    static void SetWorldDrawingScale(float scale);
};

} // namespace Engine
