/*
 * Binds the tutorial's component classes to the text names under which the tutorial template's
 * data refers to them. Each registration gives a class its name and then chains one key per member
 * that the data may fill, passing a pointer to that member. The classes fall into two groups: the
 * managers, guides and renderer that make up the tutorial canvas, and the step types that a phase
 * is built from. InstallTutorial runs this before it installs the service whose Init calls place
 * the template, so the names are known by the time the template is created.
 */
#include "tutorial/TutorialComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "tutorial/DialogManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideShapes.h"
#include "tutorial/NoviceManager.h"
#include "tutorial/NoviceNPCRenderer.h"
#include "tutorial/NovicePhase.h"
#include "tutorial/NoviceStepButton.h"
#include "tutorial/NoviceStepDialog.h"
#include "tutorial/NovicePageSteps.h"
#include "tutorial/NoviceStepCamera.h"
#include "tutorial/NoviceSwitchSteps.h"
#include "tutorial/NoviceWorldPointingSteps.h"
#include "tutorial/NoviceWorldSteps.h"

namespace Lumora
{

// The quoted names and keys are the contract with the template data, while the member pointers are
// checked by the compiler. Renaming a C++ member therefore breaks the build until its pointer is
// updated, but changing a string compiles and leaves existing data pointing at a name that is
// gone. A new step type needs its own entry here, including its own timescale line, since every
// step below lists that key for itself.
void RegisterTutorialComponents()
{
    using Engine::ComponentRegistry;
    // TutorialGameService asks the root object of the placed template for this component, and
    // treats the placement as failed when it is not there. The three phases bound here have
    // counterparts in the phase names that SkipStartPhase marks complete, so a further phase has
    // to be added in both places if skipping the tutorial is to cover it.
    ComponentRegistry::Register<NoviceManager>("NoviceManager")
        .Field("StartPhase", &NoviceManager::StartPhase)
        .Field("ScreeningRoomPhase", &NoviceManager::ScreeningRoomPhase)
        .Field("SeasonPhase", &NoviceManager::SeasonPhase);
    // A phase has a single key, the list of its steps; whatever distinguishes one step from
    // another is set on the step components registered further down.
    ComponentRegistry::Register<NovicePhase>("NovicePhase").Field("noviceSteps", &NovicePhase::noviceSteps);
    // InitGuide reaches this component through GuideManager::Existing() after placing the
    // template, not through NoviceManager.
    ComponentRegistry::Register<GuideManager>("GuideManager")
        .Field("circleLeftTip", &GuideManager::circleLeftTip)
        .Field("circleRightTip", &GuideManager::circleRightTip)
        .Field("circleLeftBottomTip", &GuideManager::circleLeftBottomTip)
        .Field("circleRightBottomTip", &GuideManager::circleRightBottomTip)
        .Field("blockAll", &GuideManager::blockAll)
        .Field("maskColor", &GuideManager::maskColor);
    // The two guide shapes expose no keys: the data can attach them by name but has nothing to set
    // on them through the registry.
    ComponentRegistry::Register<CircleGuide>("CircleGuide");
    ComponentRegistry::Register<RectGuide>("RectGuide");
    // Each head has its own key, whereas one body key serves the whole renderer, so a new head
    // needs both a member and a line here.
    ComponentRegistry::Register<NoviceNPCRenderer>("NoviceNPCRenderer")
        .Field("noviceNPCHeadIdle", &NoviceNPCRenderer::noviceNPCHeadIdle)
        .Field("noviceNPCHeadGood", &NoviceNPCRenderer::noviceNPCHeadGood)
        .Field("noviceNPCHeadHappy", &NoviceNPCRenderer::noviceNPCHeadHappy)
        .Field("noviceNPCHeadLose", &NoviceNPCRenderer::noviceNPCHeadLose)
        .Field("noviceNPCHeadDismay", &NoviceNPCRenderer::noviceNPCHeadDismay)
        .Field("noviceNPCBody", &NoviceNPCRenderer::noviceNPCBody);
    // Like the guide, this is found through its own Existing() once the template is placed, and
    // InitDialog then starts it.
    ComponentRegistry::Register<DialogManager>("DialogManager")
        .Field("dialogueText", &DialogManager::dialogueText)
        .Field("nextStepBtn", &DialogManager::nextStepBtn)
        .Field("audioInterval", &DialogManager::audioInterval)
        .Field("textAudio", &DialogManager::textAudio)
        .Field("intervalSeconds", &DialogManager::intervalSeconds)
        .Field("animIn", &DialogManager::animIn);
    // This step has separate keys for a normal and a scroller target index, where NoviceStepRename
    // and NoviceStepScroller have one targetIndex, so data cannot be copied between them
    // unchanged.
    ComponentRegistry::Register<NoviceStepButton>("NoviceStepButton")
        .Field("timescale", &NoviceStepButton::timescale)
        .Field("page", &NoviceStepButton::page)
        .Field("normalTargetIndex", &NoviceStepButton::normalTargetIndex)
        .Field("scrollerTargetIndex", &NoviceStepButton::scrollerTargetIndex)
        .Field("guideTipType", &NoviceStepButton::guideTipType)
        .Field("waitDuration", &NoviceStepButton::waitDuration)
        .Field("offset", &NoviceStepButton::offset);
    ComponentRegistry::Register<NoviceStepDialog>("NoviceStepDialog")
        .Field("timescale", &NoviceStepDialog::timescale)
        .Field("IDTs", &NoviceStepDialog::IDTs)
        .Field("isAnimIn", &NoviceStepDialog::isAnimIn)
        .Field("isAnimOut", &NoviceStepDialog::isAnimOut)
        .Field("voiceClip", &NoviceStepDialog::voiceClip)
        .Field("noviceNpcState", &NoviceStepDialog::noviceNpcState)
        .Field("waitDuration", &NoviceStepDialog::waitDuration);
    // EntranceCanSpawn here is the value stored on the step. It is distinct from the static
    // NoviceManager::EntranceCanSpawn, which is the one CanSpawnArrivals reads.
    ComponentRegistry::Register<NoviceStepSetFlag>("NoviceStepSetFlag")
        .Field("timescale", &NoviceStepSetFlag::timescale)
        .Field("SetGameTime", &NoviceStepSetFlag::SetGameTime)
        .Field("GameTimePause", &NoviceStepSetFlag::GameTimePause)
        .Field("SetEntranceCanSpawn", &NoviceStepSetFlag::SetEntranceCanSpawn)
        .Field("EntranceCanSpawn", &NoviceStepSetFlag::EntranceCanSpawn);
    ComponentRegistry::Register<NoviceStepSetMainPageIcon>("NoviceStepSetMainPageIcon")
        .Field("timescale", &NoviceStepSetMainPageIcon::timescale)
        .Field("ShowMainMovieBtn", &NoviceStepSetMainPageIcon::ShowMainMovieBtn)
        .Field("ShowMainScreeningRoomBtn", &NoviceStepSetMainPageIcon::ShowMainScreeningRoomBtn)
        .Field("ShowMainTaskBtn", &NoviceStepSetMainPageIcon::ShowMainTaskBtn)
        .Field("ShowMainShopBtn", &NoviceStepSetMainPageIcon::ShowMainShopBtn);
    ComponentRegistry::Register<NoviceStepOpenPage>("NoviceStepOpenPage")
        .Field("timescale", &NoviceStepOpenPage::timescale)
        .Field("page", &NoviceStepOpenPage::page)
        .Field("hasChildPage", &NoviceStepOpenPage::hasChildPage)
        .Field("voiceClip", &NoviceStepOpenPage::voiceClip)
        .Field("adjustEventId", &NoviceStepOpenPage::adjustEventId);
    // Shares the page and adjustEventId keys with NoviceStepOpenPage, but has neither hasChildPage
    // nor voiceClip.
    ComponentRegistry::Register<NoviceStepWaitPageClose>("NoviceStepWaitPageClose")
        .Field("timescale", &NoviceStepWaitPageClose::timescale)
        .Field("page", &NoviceStepWaitPageClose::page)
        .Field("adjustEventId", &NoviceStepWaitPageClose::adjustEventId);
    // The timescale shared by all steps is the only thing the data can set on this one.
    ComponentRegistry::Register<NoviceStepBoarding>("NoviceStepBoarding")
        .Field("timescale", &NoviceStepBoarding::timescale);
    ComponentRegistry::Register<NoviceStepSpawnStars>("NoviceStepSpawnStars")
        .Field("timescale", &NoviceStepSpawnStars::timescale)
        .Field("facilityId", &NoviceStepSpawnStars::facilityId);
    ComponentRegistry::Register<NoviceStepShowEmoji>("NoviceStepShowEmoji")
        .Field("timescale", &NoviceStepShowEmoji::timescale)
        .Field("noviceStepEmojiType", &NoviceStepShowEmoji::noviceStepEmojiType);
    // facilityId recurs in several steps. Each registration binds the key to its own class's
    // member, so equal names do not clash and a value set on one step does not reach another.
    ComponentRegistry::Register<NoviceStepSpawnPassenger>("NoviceStepSpawnPassenger")
        .Field("timescale", &NoviceStepSpawnPassenger::timescale)
        .Field("facilityId", &NoviceStepSpawnPassenger::facilityId)
        .Field("count", &NoviceStepSpawnPassenger::count);
    ComponentRegistry::Register<NoviceStepPlayEffect>("NoviceStepPlayEffect")
        .Field("timescale", &NoviceStepPlayEffect::timescale)
        .Field("effectPrefab", &NoviceStepPlayEffect::effectPrefab)
        .Field("pos", &NoviceStepPlayEffect::pos)
        .Field("trans", &NoviceStepPlayEffect::trans)
        .Field("duration", &NoviceStepPlayEffect::duration)
        .Field("voiceClip", &NoviceStepPlayEffect::voiceClip);
    ComponentRegistry::Register<NoviceStepClickStar>("NoviceStepClickStar")
        .Field("timescale", &NoviceStepClickStar::timescale)
        .Field("facilityId", &NoviceStepClickStar::facilityId);
    ComponentRegistry::Register<NoviceStepQueueCountDown>("NoviceStepQueueCountDown")
        .Field("timescale", &NoviceStepQueueCountDown::timescale)
        .Field("uiTargetType", &NoviceStepQueueCountDown::uiTargetType)
        .Field("facilityId", &NoviceStepQueueCountDown::facilityId);
    ComponentRegistry::Register<NoviceStepDistrict>("NoviceStepDistrict")
        .Field("timescale", &NoviceStepDistrict::timescale)
        .Field("districtId", &NoviceStepDistrict::districtId);
    // The offset key also exists on NoviceStepButton, but the two are bound separately and may
    // differ in type, because the type comes from the member pointer and not from the key.
    ComponentRegistry::Register<NoviceStepCamera>("NoviceStepCamera")
        .Field("timescale", &NoviceStepCamera::timescale)
        .Field("guideCameraType", &NoviceStepCamera::guideCameraType)
        .Field("offset", &NoviceStepCamera::offset)
        .Field("size", &NoviceStepCamera::size)
        .Field("focusTime", &NoviceStepCamera::focusTime)
        .Field("focusEase", &NoviceStepCamera::focusEase)
        .Field("guideFollowType", &NoviceStepCamera::guideFollowType)
        .Field("facilityId", &NoviceStepCamera::facilityId)
        .Field("isChangeDisableInput", &NoviceStepCamera::isChangeDisableInput)
        .Field("isDisableInput", &NoviceStepCamera::isDisableInput);
    ComponentRegistry::Register<NoviceStepRename>("NoviceStepRename")
        .Field("timescale", &NoviceStepRename::timescale)
        .Field("page", &NoviceStepRename::page)
        .Field("targetIndex", &NoviceStepRename::targetIndex)
        .Field("waitDuration", &NoviceStepRename::waitDuration);
    ComponentRegistry::Register<NoviceStepScroller>("NoviceStepScroller")
        .Field("timescale", &NoviceStepScroller::timescale)
        .Field("page", &NoviceStepScroller::page)
        .Field("targetIndex", &NoviceStepScroller::targetIndex)
        .Field("customGuideRect", &NoviceStepScroller::customGuideRect)
        .Field("scrollerTargetPosition", &NoviceStepScroller::scrollerTargetPosition)
        .Field("waitDuration", &NoviceStepScroller::waitDuration);
}

} // namespace Lumora
