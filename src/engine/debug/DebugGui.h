#pragma once

#include <functional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace Engine
{

// A window's place and size in GUI units (before the GUI scale).
struct DebugGuiRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The immediate-mode debug GUI as the debug console draws it: called once per GUI pass, every
// control answers at once. Sizes are GUI units; SetScale multiplies them all. Controls placed
// between BeginRow and EndRow share one line.
class DebugGui
{
public:
    virtual ~DebugGui() = default;

    virtual void SetScale(float scale) = 0;
    // A window the player can move by its title strip; the rectangle is read, and written back
    // with where the window now stands. Controls go between it and EndWindow.
    virtual void BeginWindow(int id, std::string_view title, DebugGuiRect& rect) = 0;
    virtual void EndWindow() = 0;

    virtual void Space(float units) = 0;
    virtual void Label(std::string_view text, Color color = Color::White()) = 0;
    // True in the pass the button is clicked. A height of 0 takes the default.
    virtual bool Button(std::string_view text, Color textColor = Color::White(), float height = 0.0f) = 0;
    // Answers the toggle's value after this pass (flipped when clicked).
    virtual bool Toggle(bool value, std::string_view text, Color textColor = Color::White()) = 0;
    virtual void BeginRow() = 0;
    virtual void EndRow() = 0;
    // A scrolling area of the given height (0: the rest of the window); `scroll` is read and
    // written back.
    virtual void BeginScroll(std::string_view id, float height, glm::vec2& scroll) = 0;
    virtual void EndScroll() = 0;
    // A framed group of controls.
    virtual void BeginBox(std::string_view id) = 0;
    virtual void EndBox() = 0;
};

// The one GUI pass of the run: a windowed run with a debug GUI back end calls it every frame,
// after the scene is drawn. Headless runs never call it.
class DebugGuiHost
{
public:
    using Pass = std::function<void(DebugGui&)>;

    static void SetPass(Pass pass);
    static bool HasPass();
    static void RunPass(DebugGui& gui);
};

} // namespace Engine
