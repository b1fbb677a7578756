/*
 * Drives the first scene: set-up in OnCreate, the load request in OnStart, then the bar, the tips
 * and the release of the next scene in OnFrame. initFailed links the three, since OnStart and
 * OnFrame do nothing unless OnCreate reached its end. The canvas does not activate the scene
 * itself; it waits for ScenesManager to report WaitForActivation and answers with Activating.
 */
#include "framework/app/startup/SplashCanvas.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <fmt/format.h>

#include "config/assets/GameConfig.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/BuildConfig.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/core/ListExtensions.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/core/localization/Loc.h"
#include "framework/app/startup/AndroidUtils.h"
#include "framework/app/startup/CorvaneManager.h"
#include "framework/app/startup/ScenesManager.h"

namespace Corvane
{
namespace
{
bool skipCountdown = false;

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
} // namespace

void SplashCanvas::SetSkipCountdown(bool skip)
{
    skipCountdown = skip;
}

void SplashCanvas::OnCreate()
{
    initFailed = true;
    // Comes first because the lines below use the BuildConfig instance without testing it for
    // null.
    if (!CorvaneManager::CheckConfigAssets())
        return;
    if (auto* scaler = GetComponent<Engine::UI::CanvasScaler>())
        scaler->referenceResolution = BuildConfig::Instance()->ReferenceResolution;
    if (!CorvaneManager::PreInit() || !CorvaneManager::PostInit())
        return;
    // Music has to wait for PreInit, whose steps include AudioManager.Init.
    AudioManager::PlayMusic(BGMLoading, 1.0f, 0.0f);
    version = fmt::format("V{}-{}", AndroidUtils::GetVersionName(), AndroidUtils::GetVersionCode());
    if (skipCountdown)
        duration = 0.0f;
    // A template cannot name an image's kind (its "type" is the component's), and the bar is
    // always a fill.
    if (imageLoading != nullptr)
        imageLoading->type = Engine::UI::Image::Type::Filled;
    initFailed = false;
}

void SplashCanvas::OnStart()
{
    if (initFailed)
        return;
    if (versionNumber != nullptr)
        versionNumber->SetText(version);
    // Passing false keeps the loaded scene held, so a fast load cannot cut the countdown short.
    ScenesManager::LoadScene(BuildConfig::Instance()->SceneName, false);
}

void SplashCanvas::OnFrame()
{
    if (initFailed)
        return;
    const float dt = Engine::Time::DeltaTime();
    frameCount += 1;
    if (frameCount == 2)
        AndroidUtils::HideLogo();

    // timer starts at 2.2, above TipSeconds, so the first frame shows a tip at once. Later tips
    // come slightly over two seconds apart, because RefreshTips resets to zero and drops the
    // excess.
    timer += dt;
    if (timer > TipSeconds)
        RefreshTips();

    duration -= dt;
    if (duration < 1.3f && !isATTChecked)
    {
        isATTChecked = true;
        CorvaneManager::CheckATTStatus();
    }

    // The bar follows the countdown, not the load: 1.5 seconds left gives 0.495, none left gives
    // 0.99, and the clamp then holds it at 1.
    nowProgress = std::clamp((CountdownSeconds - duration) * 0.33f, 0.0f, 1.0f);
    if (imageLoading != nullptr)
        imageLoading->fillAmount = nowProgress;

    // Both conditions must hold, so a slow load keeps the splash up while duration runs below
    // zero. Once the status is Activating the test no longer matches, and the request is made
    // once.
    if (duration <= 0.0f && ScenesManager::GetSceneLoadStatus() == SceneLoadStatus::WaitForActivation)
        ScenesManager::SetSceneLoadStatus(SceneLoadStatus::Activating);
}

void SplashCanvas::RefreshTips()
{
    timer = 0.0f;
    lastTip = GetRandomTip();
    if (textTips != nullptr)
        textTips->SetText(lastTip);
}

std::string SplashCanvas::GetRandomTip() const
{
    const Lumora::GameConfig* config = Lumora::GameConfig::Instance();
    if (config == nullptr || config->TipsIdts.empty())
        return "";
    std::vector<std::string> texts;
    texts.reserve(config->TipsIdts.size());
    for (const std::string& term : config->TipsIdts)
        texts.push_back(Loc::GetText(term));
    // Drawing among the texts that end the draw is the same as redrawing until one comes up,
    // and it ends when there is none: then the last tip stays.
    const std::string* pick =
        ListExtensions::GetRandomItem(texts, [this](const std::string& text) { return text != lastTip || IsBlank(text); });
    // pick points into the local list, so the text is returned as a copy. With tips A and B and A
    // shown last, only B can be drawn; with A alone the draw finds nothing and A stays.
    return pick != nullptr ? *pick : lastTip;
}

void SplashCanvas::Register()
{
    Engine::ComponentRegistry::Register<SplashCanvas>("SplashCanvas")
        .Field("versionNumber", &SplashCanvas::versionNumber)
        .Field("BGMLoading", &SplashCanvas::BGMLoading)
        .Field("imageLoading", &SplashCanvas::imageLoading)
        .Field("textTips", &SplashCanvas::textTips);
}

} // namespace Corvane
