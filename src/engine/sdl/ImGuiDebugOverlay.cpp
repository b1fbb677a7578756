/*
 * Feeds SDL events into Dear ImGui and draws the debug console with it, one ImGui frame per Draw.
 * Create makes the ImGui context first and then its SDL and GL back ends. During Draw the pass
 * held by DebugGuiHost runs against a fresh adapter, which turns its calls into ImGui calls and
 * scales layout units to pixels. While no pass is set, events are left to the game and no frame
 * starts. Builds without LUMORA_HAS_IMGUI get stubs, whose Create returns null.
 */
#include "engine/sdl/ImGuiDebugOverlay.h"

#ifdef LUMORA_HAS_IMGUI

#include <SDL.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/debug/DebugGui.h"

namespace Engine::Sdl
{
namespace
{
// The console shows Chinese labels: Noto Sans CJK SC (face 2 of the collection).
constexpr const char* kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr int kCjkFace = 2;
constexpr float kFontPixels = 15.0f;

ImVec4 ToImGui(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

// The console's controls on ImGui. Every control gets an id of its own from its place in the
// pass, so equal texts never clash.
class ImGuiDebugGui final : public DebugGui
{
public:
    void SetScale(float scale) override
    {
        // A zero or negative scale falls back to 1, because EndWindow divides by it.
        scale_ = scale > 0.0f ? scale : 1.0f;
        ImGui::GetIO().FontGlobalScale = scale_;
    }

    // Rects are kept in unscaled units: at scale 2 an x of 10 opens at pixel 20, and a window
    // dragged to pixel 50 is stored as 25. The rect is held by pointer, so it must stay alive
    // until EndWindow.
    void BeginWindow(int id, std::string_view title, DebugGuiRect& rect) override
    {
        rect_ = &rect;
        // The stored place is applied only when the window appears, so later frames do not pull it
        // back while it is dragged or resized.
        ImGui::SetNextWindowPos({rect.x * scale_, rect.y * scale_}, ImGuiCond_Appearing);
        ImGui::SetNextWindowSize({rect.width * scale_, rect.height * scale_}, ImGuiCond_Appearing);
        // ImGui takes the window's identity from the ### part alone, so the title can change
        // without making a new window.
        const std::string name = std::string(title) + "###debug-window-" + std::to_string(id);
        ImGui::Begin(name.c_str(), nullptr, ImGuiWindowFlags_NoCollapse);
    }

    void EndWindow() override
    {
        if (rect_ != nullptr)
        {
            // These read ImGui's current window, so they must come before End closes it.
            const ImVec2 pos = ImGui::GetWindowPos();
            const ImVec2 size = ImGui::GetWindowSize();
            *rect_ = {pos.x / scale_, pos.y / scale_, size.x / scale_, size.y / scale_};
        }
        ImGui::End();
        rect_ = nullptr;
    }

    void Space(float units) override
    {
        Place();
        ImGui::Dummy({0.0f, units * scale_});
    }

    void Label(std::string_view text, Color color) override
    {
        Place();
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color));
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        ImGui::PopStyleColor();
    }

    bool Button(std::string_view text, Color textColor, float height) override
    {
        Place();
        // The counter starts at 0 with each Draw's new object, so a control keeps its id between
        // frames as long as the same number of buttons and toggles come before it.
        ImGui::PushID(nextId_++);
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(textColor));
        const bool clicked = ImGui::Button(std::string(text).c_str(), {0.0f, height * scale_});
        ImGui::PopStyleColor();
        ImGui::PopID();
        return clicked;
    }

    bool Toggle(bool value, std::string_view text, Color textColor) override
    {
        Place();
        ImGui::PushID(nextId_++);
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(textColor));
        // Checkbox flips the local copy on a click; the caller learns of it only from the return
        // value. Text after ## is not shown, so an empty label leaves a bare box.
        ImGui::Checkbox(text.empty() ? "##toggle" : std::string(text).c_str(), &value);
        ImGui::PopStyleColor();
        ImGui::PopID();
        return value;
    }

    void BeginRow() override
    {
        inRow_ = true;
        firstInRow_ = true;
    }

    void EndRow() override { inRow_ = false; }

    void BeginScroll(std::string_view id, float height, glm::vec2& scroll) override
    {
        Place();
        scrolls_.push_back(&scroll);
        ImGui::BeginChild(std::string(id).c_str(), {0.0f, height * scale_}, true);
    }

    void EndScroll() override
    {
        // The offset is that of the current child, so it is read before EndChild. The stack pairs
        // each nested area with its own caller's vector.
        if (!scrolls_.empty())
        {
            *scrolls_.back() = {ImGui::GetScrollX(), ImGui::GetScrollY()};
            scrolls_.pop_back();
        }
        ImGui::EndChild();
    }

    void BeginBox(std::string_view id) override
    {
        Place();
        ImGui::Separator();
        ImGui::BeginGroup();
        ImGui::PushID(std::string(id).c_str());
    }

    void EndBox() override
    {
        ImGui::PopID();
        ImGui::EndGroup();
        ImGui::Separator();
    }

private:
    // Controls of one row after the first stand beside it.
    void Place()
    {
        // With A, B and C in a row, A starts the line while B and C each call SameLine first;
        // outside a row ImGui moves to a new line by itself.
        if (inRow_ && !firstInRow_)
            ImGui::SameLine();
        firstInRow_ = false;
    }

    float scale_ = 1.0f;
    DebugGuiRect* rect_ = nullptr;
    std::vector<glm::vec2*> scrolls_;
    int nextId_ = 0;
    bool inRow_ = false;
    bool firstInRow_ = false;
};

void LoadFont()
{
    ImGuiIO& io = ImGui::GetIO();
    std::error_code error;
    if (!std::filesystem::exists(kCjkFont, error))
    {
        Log::Warning("Debug GUI: {} is not installed; Chinese labels will not show", kCjkFont);
        return;
    }
    io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    ImFontConfig config;
    config.FontNo = kCjkFace;
    io.Fonts->AddFontFromFileTTF(kCjkFont, kFontPixels, &config, io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
}
} // namespace

std::unique_ptr<ImGuiDebugOverlay> ImGuiDebugOverlay::Create(SDL_Window* window, void* glContext, bool es)
{
    // The GL back end is built for ES 3; a desktop context has other entry points.
    if (!es)
    {
        Log::Info("Debug GUI needs an OpenGL ES context; the console is not drawn");
        return nullptr;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Without a file name ImGui neither loads nor saves its window layout.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    LoadFont();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 300 es"))
    {
        Log::Warning("Debug GUI could not start; the console is not drawn");
        ImGui::DestroyContext();
        return nullptr;
    }
    return std::unique_ptr<ImGuiDebugOverlay>(new ImGuiDebugOverlay());
}

ImGuiDebugOverlay::~ImGuiDebugOverlay()
{
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ImGuiDebugOverlay::ProcessEvent(const SDL_Event& event)
{
    if (!DebugGuiHost::HasPass())
        return false;
    // ImGui gets the event even when the game gets it too. Only the mouse, key and text events
    // below can be kept from the game, and only while ImGui wants that device.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type)
    {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        return io.WantCaptureKeyboard;
    default:
        return false;
    }
}

void ImGuiDebugOverlay::Draw()
{
    if (!DebugGuiHost::HasPass())
        return;
    // The back ends go first, since ImGui::NewFrame works with the display size, time and input
    // they set.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGuiDebugGui gui;
    DebugGuiHost::RunPass(gui);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace Engine::Sdl

#else

// Builds without the debug GUI: there is never an overlay.
namespace Engine::Sdl
{
std::unique_ptr<ImGuiDebugOverlay> ImGuiDebugOverlay::Create(SDL_Window*, void*, bool)
{
    return nullptr;
}
ImGuiDebugOverlay::~ImGuiDebugOverlay() = default;
bool ImGuiDebugOverlay::ProcessEvent(const SDL_Event&)
{
    return false;
}
void ImGuiDebugOverlay::Draw() {}
} // namespace Engine::Sdl

#endif
