#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace Engine::UI
{
class Image;
class Text;
} // namespace Engine::UI

namespace Corvane
{

// The first scene's canvas and the entry point of the whole game. When it is created it runs the
// framework's initialisation; when it starts it begins loading the game scene with activation
// held; while it lives it fills the progress bar over a three-second countdown, shows a tip every
// two seconds and the version text, and lets the game scene in once the countdown has run out.
class SplashCanvas : public Engine::Component
{
public:
    static constexpr float CountdownSeconds = 3.0f;
    static constexpr float TipSeconds = 2.0f;

    // ---- scene fields
    Engine::UI::Text* versionNumber = nullptr;
    std::string BGMLoading;
    Engine::UI::Image* imageLoading = nullptr;
    Engine::UI::Text* textTips = nullptr;

    void RefreshTips();
    // A tip text other than the last one (a blank text also ends the draw); the last tip again
    // when the list cannot give another text; empty without tips.
    std::string GetRandomTip() const;

    float NowProgress() const { return nowProgress; }
    float Duration() const { return duration; }
    const std::string& Version() const { return version; }
    const std::string& LastTip() const { return lastTip; }
    bool IsATTChecked() const { return isATTChecked; }
    std::int32_t FrameCount() const { return frameCount; }

    // A run without the countdown: the game scene comes in as soon as it is loaded.
    static void SetSkipCountdown(bool skip);

    static void Register();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    float nowProgress = 0.0f;
    float duration = CountdownSeconds;
    float timer = 2.2f;
    std::string version;
    std::string lastTip;
    bool isATTChecked = false;
    std::int32_t frameCount = 0;
    bool initFailed = false;
};

} // namespace Corvane
