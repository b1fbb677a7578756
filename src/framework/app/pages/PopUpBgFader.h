#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace Corvane
{

// Fades a pop-up background's canvas group linearly on real time, so backgrounds dim at the same
// speed while the game is paused.
class PopUpBgFader : public Engine::Component
{
public:
    static PopUpBgFader& Of(Engine::UI::CanvasGroup& group);

    void FadeTo(float alpha, float seconds);
    void Stop() { running_ = false; }
    bool IsFading() const { return running_; }

protected:
    void OnFrame() override;

private:
    float from_ = 0.0f;
    float to_ = 0.0f;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    bool running_ = false;
};

} // namespace Corvane
