/*
 * Drives the progress bars that stand over a facility or a customer. Init stores a handle to the
 * target and shows the bar empty; OnFrame then asks the subclass's ReadTarget for a Progress and
 * turns it into a fill, or hides the bar. The base class owns fill and colour, while the
 * subclasses supply the numbers and decide what a speed-up click does to their target.
 */
#include "world/labels/CountDownBars.h"

#include "config/assets/AudioConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/app/audio/AudioManager.h"
#include "simulation/DistrictController.h"

namespace Lumora
{
namespace
{
// The listener is registered under this string, so its spelling must stay equal to the sender's.
constexpr const char* QuickPassEvent = "OnSwithQuickPass";

void ShowImage(Engine::UI::Image* image, bool show)
{
    if (image != nullptr)
        image->Owner().SetActive(show);
}

void MakeFilled(Engine::UI::Image* image)
{
    if (image != nullptr)
        image->type = Engine::UI::Image::Type::Filled;
}

void SetFill(Engine::UI::Image* image, float amount)
{
    if (image != nullptr)
        image->SetFillAmount(amount);
}

void PlaySpeedUp()
{
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->ProgressSpeedUp, 1.0f, 1.0f);
}
} // namespace

void CountDownBarItem::OnCreate()
{
    // Both images become Filled once here, so later frames only have to change the amount.
    MakeFilled(fillImageGreen);
    MakeFilled(fillImageBlue);
    if (speedUpBtn != nullptr)
        speedUpBtn->onClick.AddListener([this] { OnSpeedUpClick(); });
    quickPassListener
        = Corvane::Messenger::AddListener<bool>(QuickPassEvent, [this](bool flag) { OnSwitchQuickAccess(flag); });
    // Starts green whatever the template left active: blue is hidden and green shown until a
    // broadcast says otherwise.
    OnSwitchQuickAccess(false);
}

void CountDownBarItem::OnSwitchQuickAccess(bool flag)
{
    quickPass = flag;
    ShowImage(fillImageBlue, flag);
    ShowImage(fillImageGreen, !flag);
}

void CountDownBarItem::ShowAt(const glm::vec3& anchor)
{
    worldPosition = anchor;
    Show();
    // A pooled bar may still carry the fill of its last use, so both colours are emptied.
    SetFill(fillImageGreen, 0.0f);
    SetFill(fillImageBlue, 0.0f);
}

void CountDownBarItem::OnFrame()
{
    const Progress progress = ReadTarget();
    if (progress.gone)
        return;
    // A duration of zero or less hides the bar too, which keeps the division below valid.
    if (progress.hide || progress.duration <= 0.0f)
    {
        Hide();
        return;
    }
    // Only the visible colour is filled. The ratio is computed afresh each frame, so after a
    // colour switch the other image catches up by itself: 1.5 elapsed of 6 gives 0.25.
    SetFill(quickPass ? fillImageBlue : fillImageGreen, progress.elapsed / progress.duration);
}

void QueueCountDownItem::Init(FacilityController& facility)
{
    facilityController = &facility;
    ShowAt(facility.WorldUIPosition().Position());
}

CountDownBarItem::Progress QueueCountDownItem::ReadTarget() const
{
    const FacilityController* facility = facilityController.Get();
    if (facility == nullptr)
        return {.gone = true};
    const DistrictController* district = facility->DistrictController();
    // Without a district only the facility's own activity decides whether the bar hides.
    const bool hide = (district != nullptr && district->IsBuilding()) || !facility->Owner().ActiveInHierarchy();
    return {.hide = hide, .elapsed = facility->Service().QueueTimeElapsed(), .duration = facility->Service().QueueTimeDuration()};
}

void QueueCountDownItem::OnSpeedUpClick()
{
    FacilityController* facility = facilityController.Get();
    if (facility == nullptr)
        return;
    // Played after the null check, so a click without a target makes no sound.
    PlaySpeedUp();
    facility->Service().QueueTimeSpeedUp(0.0f);
}

void InteractionCountDownItem::Init(CustomerController& customer)
{
    _customerController = &customer;
    ShowAt(customer.InteractionUIPosition().Position());
}

CountDownBarItem::Progress InteractionCountDownItem::ReadTarget() const
{
    const CustomerController* customer = _customerController.Get();
    if (customer == nullptr)
        return {.gone = true};
    return {.hide = !customer->Owner().ActiveInHierarchy(),
            .elapsed = customer->InteractiveTimeElapsed,
            .duration = customer->InteractiveTimeDuration};
}

void InteractionCountDownItem::OnSpeedUpClick()
{
    CustomerController* customer = _customerController.Get();
    if (customer == nullptr)
        return;
    PlaySpeedUp();
    customer->InteractionTimeSpeedUp(0.0f);
}

} // namespace Lumora
