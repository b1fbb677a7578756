#pragma once

#include <optional>

#include "FlowStepFamily.h"
#include "TutorialBot.h"

namespace Lumora
{

// The tutorial's flow steps: a phase scripted in the flow itself (button steps pointing at page
// targets) started over the running game, and the expectations on the running phase and step,
// on the guide mask (also shown over a widget directly, for its pictures) and on the tutorial's
// marks in the record and in the save file on disk; and the bot that plays a phase of the shipped
// script through the screen ("playTutorial").
class FlowTutorialSteps : public FlowStepFamily
{
public:
    std::optional<Step> Act(const std::string& kind, const nlohmann::json& step, std::string& reason) override;
    std::optional<bool> Expect(const std::string& kind, const nlohmann::json& step,
                               std::string& failure) const override;
    void OnStepStarted() override;

private:
    Step Play(const nlohmann::json& step, std::string& reason);

    std::optional<TutorialBot> bot;
    double playedSeconds = 0.0;
};

} // namespace Lumora
