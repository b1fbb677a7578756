#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine
{

// A finger on the screen; the mouse's left button held counts as one more finger.
struct Finger
{
    long id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 previousPosition{0.0f}; // where it was at the start of this frame
    glm::vec2 startPosition{0.0f};
    double startTime = 0.0;
    bool startedOverUi = false;
    bool began = false; // touched down this frame
    bool ended = false; // lifted this frame; it leaves the list at the next frame
};

// A short touch that barely moved, on its lifting frame.
struct Tap
{
    glm::vec2 position{0.0f};
    bool overUi = false;
};

// One pointer event as it arrives, for the layers that react at once (the UI's pointer routing,
// taps on the world). Moves of the mouse without its left button come as moves of the mouse
// finger's id with pressed clear.
struct PointerChange
{
    enum class Phase
    {
        Down,
        Move,
        Up,
    };
    Phase phase = Phase::Move;
    long fingerId = 0;
    glm::vec2 position{0.0f};
    bool pressed = false;       // the finger is down after this event
    const Tap* tap = nullptr;   // set on an Up that counts as a tap
};

// One edit typed on a keyboard, for the text field that has the focus.
struct TextEdit
{
    enum class Kind
    {
        Text,      // text holds the typed UTF-8
        Backspace, // the last character goes
        Submit,    // return: the edit ends
    };
    Kind kind = Kind::Text;
    std::string_view text;
};

// The one input layer. The window back end, tests and scripted runs feed it events; everything
// else reads it. Positions are screen pixels from the top-left corner. Each frame starts with
// NewFrame, then that frame's events arrive, then the game reads the result.
class Input
{
public:
    static constexpr long MouseFingerId = -1;
    static constexpr int MouseButtons = 3; // 0 left, 1 right, 2 middle
    static constexpr float WheelAxisPerNotch = 0.1f;
    static constexpr float TapMaxMovePixels = 20.0f;
    static constexpr double TapMaxSeconds = 0.5;

    static Input& Current();

    void Reset();
    void NewFrame(double realtime);

    // ---- events
    void MouseMoved(const glm::vec2& position);
    void MouseButtonChanged(int button, bool down);
    void WheelScrolled(float notches);
    void TouchDown(long id, const glm::vec2& position);
    void TouchMoved(long id, const glm::vec2& position);
    void TouchUp(long id, const glm::vec2& position);
    void TextTyped(std::string_view utf8);
    void BackspacePressed();
    void SubmitPressed();

    // ---- reading
    glm::vec2 MousePosition() const { return mousePosition_; }
    glm::vec2 PreviousMousePosition() const { return previousMousePosition_; }
    bool MouseButtonHeld(int button) const;
    float WheelAxis() const { return wheelAxis_; } // this frame's scroll, WheelAxisPerNotch a notch
    const std::vector<Finger>& Fingers() const { return fingers_; }
    // Fingers down now (not lifted this frame), optionally without those that began over the UI.
    std::vector<const Finger*> FingersDown(bool ignoreStartedOverUi) const;
    const std::vector<Tap>& Taps() const { return taps_; }

    // The UI answers whether a screen point lies over a widget that takes pointer hits.
    using OverUiTest = std::function<bool(const glm::vec2&)>;
    void SetOverUiTest(OverUiTest test) { overUiTest_ = std::move(test); }
    bool IsOverUi(const glm::vec2& position) const { return overUiTest_ && overUiTest_(position); }

    // The UI takes what is typed; without a handler typing goes nowhere. Reset keeps it.
    using TypingHandler = std::function<void(const TextEdit&)>;
    void SetTypingHandler(TypingHandler handler) { typingHandler_ = std::move(handler); }

    // Listeners hear every pointer event in the order they were added; Reset keeps them.
    using PointerListener = std::function<void(const PointerChange&)>;
    int AddPointerListener(PointerListener listener);
    void RemovePointerListener(int token);

private:
    Finger* FindFinger(long id);
    void Press(long id, const glm::vec2& position);
    void Move(long id, const glm::vec2& position);
    void Release(long id, const glm::vec2& position);
    void Notify(const PointerChange& change);
    void Type(const TextEdit& edit);

    std::vector<Finger> fingers_;
    std::vector<Tap> taps_;
    std::array<bool, MouseButtons> buttons_{};
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 previousMousePosition_{0.0f};
    float wheelAxis_ = 0.0f;
    double now_ = 0.0;
    OverUiTest overUiTest_;
    TypingHandler typingHandler_;
    std::vector<std::pair<int, PointerListener>> listeners_;
    int nextListenerToken_ = 0;
};

} // namespace Engine
