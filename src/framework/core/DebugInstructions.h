#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Corvane
{

// What a manager's section of the debug console may draw. The console implements it on its
// immediate-mode GUI; managers below the console only see this.
class DebugInstructionUi
{
public:
    virtual ~DebugInstructionUi() = default;
    // Vertical gap in layout units.
    virtual void Space(float units) = 0;
    virtual void Label(std::string_view text) = 0;
    // True in the frame the button is pressed.
    virtual bool Button(std::string_view text) = 0;
    // Controls between BeginRow and EndRow share one line.
    virtual void BeginRow() = 0;
    virtual void EndRow() = 0;
};

// The console's instruction tab: sections drawn in the order the managers added them. Managers
// add theirs in their Init, and only while BuildConfig.Debug is set.
class DebugInstructions
{
public:
    using Drawer = std::function<void(DebugInstructionUi&)>;

    static void Add(Drawer drawer);
    static const std::vector<Drawer>& Drawers();
    static void DrawAll(DebugInstructionUi& ui);
    static void ClearForTests();
};

} // namespace Corvane
