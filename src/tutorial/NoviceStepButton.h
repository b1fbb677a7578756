#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "tutorial/GuideTypes.h"
#include "tutorial/NoviceStepBase.h"

namespace Lumora
{

class UIGuideTargets;

// Points at a button of a page and finishes when the player taps it through the mask (the tap
// reaches the button). Targets count from 1; normalTargetIndex 0 points at the page's scroller
// target number scrollerTargetIndex instead. Without a page the own rectangle stays where the
// template placed it.
class NoviceStepButton : public NoviceStepBase
{
public:
    std::string page;
    int normalTargetIndex = 0;
    int scrollerTargetIndex = 0;
    GuideTipType guideTipType = GuideTipType::CircleLeft;
    float waitDuration = 0.6f;
    glm::vec3 offset{0.0f};

    void Execute() override;
    void PostExecute() override;

private:
    // Points once the page and its target exist; false to try again next frame.
    bool OnDelayPassed() override;
};

// The page made from a template and its guide targets, or nullptr while either is missing.
UIGuideTargets* GuideTargetsOf(const std::string& page);

} // namespace Lumora
