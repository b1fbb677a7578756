#include "tutorial/TutorialComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "tutorial/DialogManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideShapes.h"
#include "tutorial/NoviceManager.h"
#include "tutorial/NoviceNPCRenderer.h"
#include "tutorial/NovicePhase.h"
#include "tutorial/NoviceStepButton.h"

namespace Lumora
{

void RegisterTutorialComponents()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<NoviceManager>("NoviceManager")
        .Field("StartPhase", &NoviceManager::StartPhase)
        .Field("ScreeningRoomPhase", &NoviceManager::ScreeningRoomPhase)
        .Field("SeasonPhase", &NoviceManager::SeasonPhase);
    ComponentRegistry::Register<NovicePhase>("NovicePhase").Field("noviceSteps", &NovicePhase::noviceSteps);
    ComponentRegistry::Register<GuideManager>("GuideManager")
        .Field("circleLeftTip", &GuideManager::circleLeftTip)
        .Field("circleRightTip", &GuideManager::circleRightTip)
        .Field("circleLeftBottomTip", &GuideManager::circleLeftBottomTip)
        .Field("circleRightBottomTip", &GuideManager::circleRightBottomTip)
        .Field("blockAll", &GuideManager::blockAll)
        .Field("maskColor", &GuideManager::maskColor);
    ComponentRegistry::Register<CircleGuide>("CircleGuide");
    ComponentRegistry::Register<RectGuide>("RectGuide");
    ComponentRegistry::Register<NoviceNPCRenderer>("NoviceNPCRenderer")
        .Field("noviceNPCHeadIdle", &NoviceNPCRenderer::noviceNPCHeadIdle)
        .Field("noviceNPCHeadGood", &NoviceNPCRenderer::noviceNPCHeadGood)
        .Field("noviceNPCHeadHappy", &NoviceNPCRenderer::noviceNPCHeadHappy)
        .Field("noviceNPCHeadLose", &NoviceNPCRenderer::noviceNPCHeadLose)
        .Field("noviceNPCHeadDismay", &NoviceNPCRenderer::noviceNPCHeadDismay)
        .Field("noviceNPCBody", &NoviceNPCRenderer::noviceNPCBody);
    ComponentRegistry::Register<DialogManager>("DialogManager")
        .Field("dialogueText", &DialogManager::dialogueText)
        .Field("nextStepBtn", &DialogManager::nextStepBtn)
        .Field("audioInterval", &DialogManager::audioInterval)
        .Field("textAudio", &DialogManager::textAudio)
        .Field("intervalSeconds", &DialogManager::intervalSeconds)
        .Field("animIn", &DialogManager::animIn);
    ComponentRegistry::Register<NoviceStepButton>("NoviceStepButton")
        .Field("timescale", &NoviceStepButton::timescale)
        .Field("page", &NoviceStepButton::page)
        .Field("normalTargetIndex", &NoviceStepButton::normalTargetIndex)
        .Field("scrollerTargetIndex", &NoviceStepButton::scrollerTargetIndex)
        .Field("guideTipType", &NoviceStepButton::guideTipType)
        .Field("waitDuration", &NoviceStepButton::waitDuration)
        .Field("offset", &NoviceStepButton::offset);
}

} // namespace Lumora
