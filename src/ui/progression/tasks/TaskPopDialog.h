#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIBasePage.h"
#include "progression/tasks/TaskBanner.h"
#include "ui/progression/tasks/AnchoredSlide.h"

namespace Lumora
{

// The banner that slides across the top when a task is finished: in from the left, a second's
// pause, out to the right, then it closes itself. A new announcement restarts it with its text.
// It runs on real time, so a paused game still shows it.
class TaskPopDialog : public Corvane::UIBasePage, public TaskBanner
{
public:
    static constexpr float SlideDistance = 1200.0f;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float PauseSeconds = 1.0f;

    Engine::Handle<Engine::UI::UiRect> popPanel;
    Engine::Handle<Engine::UI::Text> taskDesc;

    void Init(std::int32_t slotIndex, std::int32_t taskIndex) override;
    bool IsSliding() const { return sequence.IsPlaying(); }

    static void Register();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    AnchoredSlide sequence;
    glm::vec2 initPosition{0.0f};
};

} // namespace Lumora
