/*
 * Sets up the debug console in debug builds and runs its frame-rate label, its button and the
 * background behind its window. Init registers the component type and then instances the template;
 * OnCreate wires the button and the GUI pass, OnStart sizes the window and begins the log capture,
 * and OnDestroyed ends both the capture and the pass. A click on the button flips
 * isShowDebugWindow, which the GUI pass reads to decide whether it draws anything.
 */
#include "framework/app/debug/GMManager.h"

#include <fmt/format.h>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/TimeManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/startup/ScenesManager.h"

namespace Corvane
{
namespace
{
constexpr const char* kTemplate = "UI/GMCanvas";
// Above every page and pop-up.
constexpr std::int64_t kBackgroundSortingOrder = 32700;
constexpr float kBackgroundAlpha = 0.8f;

glm::vec2 ReferenceResolution()
{
    const BuildConfig* config = BuildConfig::Instance();
    return config != nullptr ? config->ReferenceResolution : glm::vec2{720.0f, 1280.0f};
}
} // namespace

void GMManager::Init()
{
    if (!BuildConfig::IsDebug())
        return;
    // The type must be registered before the template is instanced, because the template refers to
    // it by name.
    Register();
    if (const Engine::Template* console = Engine::Resources::LoadTemplate(kTemplate))
        console->CreateInstance();
}

void GMManager::Register()
{
    Engine::ComponentRegistry::Register<GMManager>("GMManager")
        .Field("fps", &GMManager::fps)
        .Field("gmButton", &GMManager::gmButton);
}

void GMManager::OnCreate()
{
    Owner().Root()->KeepAcrossScenes();
    isShowDebugText = true;
    isShowDebugWindow = false;
    const bool debug = BuildConfig::IsDebug();
    const BuildConfig* config = BuildConfig::Instance();
    const bool screenShotMode = config != nullptr && config->IsScreenShotMode;
    // Screenshot mode hides the label's parent even in a debug build, while the button below
    // depends on the debug flag alone.
    if (fps != nullptr && fps->Owner().Parent() != nullptr)
        fps->Owner().Parent()->SetActive(debug && !screenShotMode);
    if (gmButton != nullptr)
    {
        // The listener captures a handle and resolves it at each click, so a click does nothing
        // once the handle no longer yields a manager.
        Engine::Handle<GMManager> self(this);
        gmButton->onClick.AddListener([self] {
            if (GMManager* manager = self.Get())
                manager->OnGMClick();
        });
        gmButton->Owner().SetActive(debug);
    }
    if (auto* scaler = GetComponent<Engine::UI::CanvasScaler>())
        scaler->referenceResolution = ReferenceResolution();

    Engine::Handle<GMManager> self(this);
    Engine::DebugGuiHost::SetPass([self](Engine::DebugGui& gui) {
        if (GMManager* manager = self.Get())
            manager->OnGUI(gui);
    });
}

void GMManager::OnStart()
{
    const glm::vec2 reference = ReferenceResolution();
    // With the fallback reference of 720 by 1280 the window is 288 wide and 640 high.
    _windowRect = {60.0f, 10.0f, reference.x * 0.4f, reference.y * 0.5f};
    log_.Subscribe();
}

void GMManager::OnDestroyed()
{
    log_.Unsubscribe();
    Engine::DebugGuiHost::SetPass(nullptr);
    Singleton<GMManager>::OnDestroyed();
}

std::string GMManager::FpsText(float framesPerSecond)
{
    return fmt::format("FPS: {:.1f}", framesPerSecond);
}

Engine::Color GMManager::FpsColor(float framesPerSecond)
{
    // Both limits are exclusive: 19.9 is red, 20.0 and 39.9 are yellow, and 40.0 is green.
    if (framesPerSecond < 20.0f)
        return {1.0f, 0.0f, 0.0f, 1.0f};
    if (framesPerSecond < 40.0f)
        return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    return {0.0f, 1.0f, 0.0f, 1.0f};
}

void GMManager::OnFrame()
{
    const auto now = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    // The gap must exceed one second, so after a refresh at 5.0 the next comes on the first frame
    // later than 6.0.
    if (now - lastDisplayFPSTime <= 1.0f)
        return;
    lastDisplayFPSTime = now;
    if (fps != nullptr)
    {
        fps->SetPlainText(FpsText(TimeManager::FPS()));
        fps->color = FpsColor(TimeManager::FPS());
    }
}

void GMManager::UpdateDebugText()
{
    if (fps != nullptr && fps->Owner().Parent() != nullptr)
        fps->Owner().Parent()->SetActive(isShowDebugText);
}

void GMManager::OnGMClick()
{
    const BuildConfig* config = BuildConfig::Instance();
    const std::string gameScene = config != nullptr ? config->SceneName : "Game";
    // The scene test applies to opening and closing alike.
    if (ScenesManager::SceneName() != gameScene || ScenesManager::GetSceneLoadStatus() != SceneLoadStatus::Activated)
        return;
    // Any accepted click resets the tab, so the window opens on Instruct whichever tab was used
    // last.
    _debugType = DebugType::Instruct;
    isShowDebugWindow = !isShowDebugWindow;
    if (!isShowDebugWindow)
    {
        if (Engine::UI::CanvasGroup* bg = bgCanvas.Get())
            bg->Owner().SetActive(false);
        // With the handle dropped, the next opening asks UIManager for a background again.
        bgCanvas.Reset();
        return;
    }
    if (bgCanvas.Get() != nullptr)
        return;
    Engine::UI::CanvasGroup* bg = UIManager::GetPopUpBg();
    // The flag is already set, so without a background the window still opens.
    if (bg == nullptr)
        return;
    if (auto* canvas = bg->GetComponent<Engine::UI::Canvas>())
        canvas->sortingOrder = kBackgroundSortingOrder;
    bg->Owner().SetSiblingIndex(Owner().SiblingIndex());
    bg->alpha = kBackgroundAlpha;
    bgCanvas = bg;
}

void GMManager::LogHandler(std::string_view condition, std::string_view stackTrace, Engine::LogLevel type)
{
    log_.Handle(type, condition, stackTrace);
}

} // namespace Corvane
