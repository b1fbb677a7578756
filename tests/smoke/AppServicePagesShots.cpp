// The mock ads and the app dialogs in the window: the shipped game starts as it does for players,
// then asks for a rewarded video (closed once, rewarded once), shows a mock interstitial and opens
// the consent, rating and age-notice dialogs, writing one picture of each. The video must mute the
// game and give the sound back, only the reward button may grant, and each dialog must hold the
// game still until it is confirmed.
//
// Run under SDL's offscreen video driver; exits 0 when every step holds, 1 at the first that does not.

#include <functional>
#include <memory>
#include <vector>

#include "WindowedCheck.h"

#include "engine/schedule/Time.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/services/AdsDummyHandler.h"
#include "framework/core/services/AdsManager.h"
#include "ui/services/AdsDummyCanvas.h"
#include "ui/services/AppDialogs.h"

namespace
{

constexpr int FirstStepFrame = 90; // past the start-up pages' opening
constexpr int FramesPerStep = 45;  // a page's opening (0.5 s) and some

struct ShotStep
{
    const char* picture; // written before the step's action; none when empty
    std::function<const char*()> action; // a failure text, or none
};

Lumora::AdsDummyCanvas* MockCanvas()
{
    auto* handler = Corvane::AdsDummyHandler::Instance();
    return handler != nullptr ? dynamic_cast<Lumora::AdsDummyCanvas*>(handler->Canvas()) : nullptr;
}

int g_rewards = 0;

std::vector<ShotStep> Steps()
{
    using Corvane::UIManager;
    return {
        {"", [] {
             if (MockCanvas() == nullptr)
                 return "the mock ad canvas was not made at start-up";
             Corvane::AdsManager::ShowRewardVideo("EXCASH", [] { ++g_rewards; });
             return Corvane::AudioManager::Volume() == 0.0f ? nullptr : "the video does not mute the game";
         }},
        {"mock-video.png", [] {
             MockCanvas()->closeRewardedVideo->Press();
             if (g_rewards != 0)
                 return "closing the video granted the reward";
             Corvane::AdsManager::ShowRewardVideo("EXCASH", [] { ++g_rewards; });
             MockCanvas()->getVideoReward->Press();
             if (g_rewards != 1)
                 return "the reward button did not grant once";
             if (Corvane::AudioManager::Volume() != 1.0f)
                 return "the sound did not come back after the video";
             Corvane::AdsManager::ShowInterVideo("level");
             return MockCanvas()->interstitialObject->ActiveInHierarchy() ? nullptr : "no mock interstitial";
         }},
        {"mock-interstitial.png", [] {
             MockCanvas()->closeInterstitial->Press();
             auto* page = UIManager::Open<Lumora::PrivacyCanvas>(Lumora::PrivacyCanvas::Template);
             if (page == nullptr)
                 return "the consent dialog does not open";
             page->OnOpen([](bool) {});
             return Engine::Time::TimeScale() == 0.0f ? nullptr : "the consent dialog does not hold the game";
         }},
        {"privacy-dialog.png", [] {
             dynamic_cast<Lumora::PrivacyCanvas*>(UIManager::GetPage(Lumora::PrivacyCanvas::Template))->OnAgree();
             auto* page = UIManager::Open<Lumora::RateCanvas>(Lumora::RateCanvas::Template);
             if (page == nullptr)
                 return "the rating dialog does not open";
             page->OnOpen([] {});
             return Engine::Time::TimeScale() == 0.0f ? nullptr : "the rating dialog does not hold the game";
         }},
        {"rate-dialog.png", [] {
             dynamic_cast<Lumora::RateCanvas*>(UIManager::GetPage(Lumora::RateCanvas::Template))->OnCloseButton();
             auto* page = UIManager::Open<Lumora::CADPACanvas>(Lumora::CADPACanvas::Template);
             if (page == nullptr)
                 return "the age notice does not open";
             page->OnOpen("This game is suitable for players aged 12 and over. Play in moderation.");
             return Engine::Time::TimeScale() == 0.0f ? nullptr : "the age notice does not hold the game";
         }},
        {"age-notice-dialog.png", [] {
             dynamic_cast<Lumora::CADPACanvas*>(UIManager::GetPage(Lumora::CADPACanvas::Template))->OnOK();
             return Engine::Time::TimeScale() == 1.0f ? nullptr : "the game speed did not come back";
         }},
    };
}

class ShotsPresenter final : public WindowedCheckPresenter
{
private:
    void Step(std::int64_t frame) override
    {
        if (verdict >= 0 || frame < FirstStepFrame || (frame - FirstStepFrame) % FramesPerStep != 0)
            return;
        if (next >= steps.size())
            return Finish(0, nullptr);
        const ShotStep& step = steps[next++];
        if (step.picture[0] != '\0')
        {
            Engine::Image image;
            renderer->ReadPixels(image);
            Save(image, step.picture);
        }
        if (const char* failure = step.action())
            Finish(1, failure);
    }

    std::vector<ShotStep> steps = Steps();
    std::size_t next = 0;
};

} // namespace

// lumora_app_service_shots OUT_FOLDER: plays a fresh record and leaves the pictures in OUT_FOLDER.
int main(int argc, char** argv)
{
    return RunWindowedCheck("lumora_app_service_shots", argc, argv, [] { return std::make_unique<ShotsPresenter>(); });
}
