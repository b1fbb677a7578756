#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/debug/DebugGui.h"
#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/Singleton.h"
#include "framework/app/debug/DebugLog.h"

namespace Corvane
{

// The console window's tabs.
enum class DebugType
{
    Instruct = 0,
    Console = 1,
    System = 2,
    Screen = 3,
    Quality = 4,
    Environment = 5,
};

// The debug console of debug builds: a frames-per-second label, a button that opens the
// "DEBUGGER" window, the managers' debug sections (DebugInstructions), the captured errors and
// the device's details. It lives on the console canvas "UI/GMCanvas" for the whole run.
class GMManager : public Singleton<GMManager>
{
public:
    // Instances the console canvas when BuildConfig.Debug is set; nothing otherwise.
    static void Init();
    // The component type the console template attaches.
    static void Register();

    static constexpr int _maxLogCount = 200;

    Engine::UI::Text* fps = nullptr;
    // The console button.

    Engine::UI::Button* gmButton = nullptr;
    DebugType _debugType = DebugType::Console;
    int _currentLogIndex = -1;
    bool _showInfoLog = true;
    bool _showWarningLog = true;
    bool _showErrorLog = true;
    bool _showFatalLog = true;
    glm::vec2 _scrollLogView{0.0f};
    glm::vec2 _scrollCurrentLogView{0.0f};
    glm::vec2 _scrollSystemView{0.0f};
    glm::vec2 _scrollInstructView{0.0f};
    Engine::DebugGuiRect _windowRect;
    Engine::Handle<Engine::UI::CanvasGroup> bgCanvas;
    bool isShowDebugText = true;
    bool isShowDebugWindow = false;
    float lastDisplayFPSTime = 0.0f;
    static inline float _guiScaleFactor = -1.0f;
    Engine::Color btnHighlightedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color btnNormalColor{0.8f, 0.8f, 0.8f, 1.0f};

    void UpdateDebugText();
    void OnGMClick();
    // One line of the engine log.
    void LogHandler(std::string_view condition, std::string_view stackTrace, Engine::LogLevel type);
    // One pass of the immediate-mode GUI: the window while it is open.
    void OnGUI(Engine::DebugGui& gui);

    DebugLog& Log() { return log_; }
    static std::string FpsText(float framesPerSecond);
    static Engine::Color FpsColor(float framesPerSecond);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void ExpansionGUIWindow(Engine::DebugGui& gui);
    void DrawTabs(Engine::DebugGui& gui);
    void DrawInstruct(Engine::DebugGui& gui);
    void DrawConsole(Engine::DebugGui& gui);
    void DrawSystem(Engine::DebugGui& gui);
    void DrawScreen(Engine::DebugGui& gui);
    void DrawQuality(Engine::DebugGui& gui);
    void DrawEnvironment(Engine::DebugGui& gui);
    Engine::Color TabColor(bool selected) const { return selected ? btnHighlightedColor : btnNormalColor; }

    DebugLog log_{_maxLogCount};
};

} // namespace Corvane
