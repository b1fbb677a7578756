// The console window: tabs, the managers' sections, the captured errors and the device details.
#include <sys/utsname.h>
#include <unistd.h>

#include <thread>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/render/Screen.h"
#include "framework/core/AppConfig.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/DebugInstructions.h"
#include "framework/app/debug/GMManager.h"
#include "framework/core/localization/LanguageManager.h"

namespace Corvane
{
namespace
{
constexpr float kTabHeight = 30.0f;
constexpr Engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr const char* kUnknown = "n/a";

// Falls back to 720 by 1280 when there is no config. The GUI scale and the heights of the
// console's scroll areas are derived from its y value.
glm::vec2 ReferenceResolution()
{
    const BuildConfig* config = BuildConfig::Instance();
    return config != nullptr ? config->ReferenceResolution : glm::vec2{720.0f, 1280.0f};
}

// The managers' sections draw on the console through the small interface they know.
class InstructionUi final : public DebugInstructionUi
{
public:
    explicit InstructionUi(Engine::DebugGui& gui) : gui_(gui) {}
    void Space(float units) override { gui_.Space(units); }
    void Label(std::string_view text) override { gui_.Label(text); }
    bool Button(std::string_view text) override { return gui_.Button(text); }
    void BeginRow() override { gui_.BeginRow(); }
    void EndRow() override { gui_.EndRow(); }

private:
    // Only a reference is held, so the adapter must not outlive the GUI it wraps; DrawInstruct
    // builds one on the stack for each pass.
    Engine::DebugGui& gui_;
};

std::string MemoryMegabytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 when it cannot supply a value, so anything not positive counts as
    // unknown. Otherwise the product is cut to whole megabytes: 2097152 pages of 4096 bytes give
    // "8192MB". The cast keeps the multiplication in 64 bits even where long is narrower.
    if (pages <= 0 || pageSize <= 0)
        return kUnknown;
    return fmt::format("{}MB", static_cast<long long>(pages) * pageSize / (1024 * 1024));
}
} // namespace

void GMManager::OnGUI(Engine::DebugGui& gui)
{
    if (!isShowDebugWindow)
        return;
    // Twice the ratio of screen height to reference height: against a reference of 1280, a screen
    // 1280 high gives 2.0 and one 2560 high gives 4.0. It is worked out on every drawn pass, so a
    // change of screen size takes effect on the next one.
    _guiScaleFactor = 2.0f * static_cast<float>(Engine::Screen::Height()) / ReferenceResolution().y;
    gui.SetScale(_guiScaleFactor);
    gui.BeginWindow(0, "DEBUGGER", _windowRect);
    ExpansionGUIWindow(gui);
    gui.EndWindow();
}

void GMManager::ExpansionGUIWindow(Engine::DebugGui& gui)
{
    // The tabs come before the switch, so a click on one changes _debugType in time for the new
    // section to be drawn in the same pass.
    DrawTabs(gui);
    gui.Space(10);
    switch (_debugType)
    {
    case DebugType::Instruct: DrawInstruct(gui); break;
    case DebugType::Console: DrawConsole(gui); break;
    case DebugType::System: DrawSystem(gui); break;
    case DebugType::Screen: DrawScreen(gui); break;
    case DebugType::Quality: DrawQuality(gui); break;
    case DebugType::Environment: DrawEnvironment(gui); break;
    }
}

void GMManager::DrawTabs(Engine::DebugGui& gui)
{
    struct Tab
    {
        DebugType type;
        const char* name;
    };
    const Tab secondRow[] = {{DebugType::Console, "Console"},
                             {DebugType::System, "System"},
                             {DebugType::Screen, "Screen"},
                             {DebugType::Quality, "Quality"},
                             {DebugType::Environment, "Environment"}};
    if (gui.Button("Instruct", TabColor(_debugType == DebugType::Instruct), kTabHeight))
        _debugType = DebugType::Instruct;
    gui.BeginRow();
    // Each colour is chosen before that button's click is known, so a newly picked tab is
    // highlighted from the next pass on.
    for (const Tab& tab : secondRow)
        if (gui.Button(tab.name, TabColor(_debugType == tab.type), kTabHeight))
            _debugType = tab.type;
    gui.EndRow();
}

void GMManager::DrawInstruct(Engine::DebugGui& gui)
{
    gui.BeginScroll("Instruct", 0.0f, _scrollInstructView);
    gui.Space(10);
    if (gui.Button("显示/隐藏FPS"))
    {
        isShowDebugText = !isShowDebugText;
        // Flipping the flag alone changes nothing on screen; this call carries it to the label's
        // parent object.
        UpdateDebugText();
    }
    InstructionUi ui(gui);
    DebugInstructions::DrawAll(ui);
    gui.EndScroll();
}

void GMManager::DrawConsole(Engine::DebugGui& gui)
{
    // Read once before the row, so the four toggles show numbers from the same moment. A Clear
    // pressed in this pass shows in them on the next one.
    const DebugLog::Counts counts = log_.GetCounts();
    const float referenceHeight = ReferenceResolution().y;
    gui.BeginRow();
    _showInfoLog = gui.Toggle(_showInfoLog, fmt::format("Info [{}]", counts.info), TabColor(_showInfoLog));
    _showWarningLog =
        gui.Toggle(_showWarningLog, fmt::format("Warning [{}]", counts.warning), TabColor(_showWarningLog));
    _showErrorLog = gui.Toggle(_showErrorLog, fmt::format("Error [{}]", counts.error), TabColor(_showErrorLog));
    _showFatalLog = gui.Toggle(_showFatalLog, fmt::format("Fatal [{}]", counts.fatal), TabColor(_showFatalLog));
    // The click is only remembered here and acted on after EndRow, so the row is complete before
    // the log is emptied.
    const bool clear = gui.Button("Clear");
    gui.EndRow();
    if (clear)
    {
        log_.Clear();
        // The selection is a position in the entries, so it means nothing once they are gone.
        _currentLogIndex = -1;
    }
    gui.Space(10);

    // A copy: lines logged while the list is drawn wait for the next pass.
    const std::vector<LogData> entries = log_.Entries();
    // An index past the end is dropped here because the detail area below tests only its sign
    // before using it. With five entries, 4 is kept and 5 becomes -1.
    if (_currentLogIndex >= static_cast<int>(entries.size()))
        _currentLogIndex = -1;
    gui.BeginScroll("Logs", referenceHeight * 0.25f, _scrollLogView);
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const LogData& entry = entries[i];
        // Only the Error and Fatal toggles filter the list; an entry of any other type would be
        // shown whatever the toggles say.
        const bool shown = entry.type == "Error" ? _showErrorLog : entry.type == "Fatal" ? _showFatalLog : true;
        if (!shown)
            continue;
        gui.BeginRow();
        // The index counts hidden entries too, so switching a level off does not shift the
        // selection, and the detail area keeps showing the selected entry even while its row is
        // hidden.
        const bool selected = _currentLogIndex == static_cast<int>(i);
        // Only switching on an unselected row has an effect, so the rows act like radio buttons:
        // clicking the selected one again leaves it selected.
        if (gui.Toggle(selected, "") && !selected)
            _currentLogIndex = static_cast<int>(i);
        gui.Label("[" + entry.type + "] ", kRed);
        gui.Label("[" + entry.time + "] " + entry.message);
        gui.EndRow();
    }
    gui.EndScroll();
    gui.BeginScroll("CurrentLog", referenceHeight * 0.2f, _scrollCurrentLogView);
    if (_currentLogIndex >= 0)
    {
        const LogData& entry = entries[static_cast<std::size_t>(_currentLogIndex)];
        gui.Label(entry.message + "\r\n\r\n" + entry.stackTrace);
    }
    gui.EndScroll();
}

void GMManager::DrawSystem(Engine::DebugGui& gui)
{
    utsname system{};
    // uname returns 0 on success. The rows that use its fields test this result first and show the
    // placeholder after a failure.
    const bool named = uname(&system) == 0;
    gui.BeginRow();
    gui.Label("System Information");
    gui.EndRow();
    gui.BeginScroll("System", 0.0f, _scrollSystemView);
    gui.Label(fmt::format("操作系统：{}", named ? fmt::format("{} {}", system.sysname, system.release) : kUnknown));
    gui.Label(fmt::format("语言：{}", DeviceLanguage::FromEnvironment().name));
    gui.Label(fmt::format("系统内存：{}", MemoryMegabytes()));
    gui.Label(fmt::format("处理器：{}", named ? system.machine : kUnknown));
    // The standard lets this return 0 when the count cannot be determined, and that 0 is printed
    // as it is.
    gui.Label(fmt::format("处理器数量：{}", std::thread::hardware_concurrency()));
    for (const char* graphics : {"显卡：", "显卡类型：", "API版本：", "显存：", "显卡标识：", "显卡供应商：",
                                 "显卡供应商标识码："})
        gui.Label(fmt::format("{}{}", graphics, kUnknown));
    gui.Label(fmt::format("设备模式：{}", named ? system.machine : kUnknown));
    gui.Label(fmt::format("设备名称：{}", named ? system.nodename : kUnknown));
    gui.Label("设备类型：Desktop");
    gui.Label(fmt::format("设备标识：{}", kUnknown));
    gui.EndScroll();
}

void GMManager::DrawScreen(Engine::DebugGui& gui)
{
    gui.BeginRow();
    gui.Label("Screen Information");
    gui.EndRow();
    gui.BeginBox("Screen");
    // Read once, so the three resolution rows below show the same numbers.
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    gui.Label(fmt::format("DPI：{}", kUnknown));
    gui.Label(fmt::format("渲染分辨率：{}x{}", width, height));
    gui.Label(fmt::format("渲染分辨率(scaled)：{}x{}", width, height));
    gui.Label(fmt::format("分辨率：{}x{}", width, height));
    gui.EndBox();
}

void GMManager::DrawQuality(Engine::DebugGui& gui)
{
    gui.BeginRow();
    gui.Label("Quality Information");
    gui.EndRow();
    gui.BeginBox("Quality");
    // The renderer has one quality level, which is both the lowest and the highest.
    gui.Label("图形质量：Default [最低] [最高]");
    gui.EndBox();
    gui.BeginRow();
    // The results of this button and the next are dropped: with a single quality level there is no
    // other to move to.
    gui.Button("降低一级图形质量");
    gui.EndRow();
    gui.BeginRow();
    gui.Button("提升一级图形质量");
    gui.EndRow();
}

void GMManager::DrawEnvironment(Engine::DebugGui& gui)
{
    // The config may be null, in which case the name and version rows show the placeholder; the
    // engine and company rows are fixed text.
    const AppConfig* app = AppConfig::Instance();
    gui.BeginRow();
    gui.Label("Environment Information");
    gui.EndRow();
    gui.BeginBox("Environment");
    gui.Label(fmt::format("项目名称：{}", app != nullptr ? app->AppName : kUnknown));
    gui.Label(fmt::format("项目版本：{}", app != nullptr ? app->Version : kUnknown));
    gui.Label("Lumora Engine版本：0.1");
    gui.Label(fmt::format("公司名称：{}", "Corvane"));
    gui.EndBox();
    gui.BeginRow();
    if (gui.Button("退出程序"))
        Engine::Application::Quit();
    gui.EndRow();
}

} // namespace Corvane
