/*
 * Runs a small cycle on the isVideoReady flag. Check asks the ads manager and passes the answer to
 * ShowLook, OnFrame repeats Check while the flag is false, and a click clears the flag to start
 * again. Playing the video is not done here: OnAdClick is just one listener on the button's
 * onClick.
 */
#include "ui/services/AdButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Animator.h"
#include "framework/core/services/AdsManager.h"

namespace Lumora
{

namespace
{
void SetShown(const Engine::Handle<Engine::UI::Image>& icon, bool shown)
{
    if (Engine::UI::Image* image = icon.Get())
        image->Owner().SetActive(shown);
}

Engine::Handle<Engine::UI::Image> ChildImage(Engine::SceneObject& owner, std::string_view name)
{
    Engine::SceneObject* child = owner.FindChild(name);
    return child != nullptr ? child->GetComponent<Engine::UI::Image>() : nullptr;
}
} // namespace

void AdButton::OnCreate()
{
    // A handle that is already set is kept; only a missing one is looked up by child name.
    if (!adIcon)
        adIcon = ChildImage(Owner(), "adIcon");
    if (!loadingIcon)
        loadingIcon = ChildImage(Owner(), "loadingIcon");
    onClick.AddListener([this] { OnAdClick(); });
}

void AdButton::OnEnabled()
{
    isVideoReady = false;
    if (adEnabled)
        Check();
}

void AdButton::SetAdEnabled(bool enabled)
{
    adEnabled = enabled;
    SetShown(adIcon, enabled);
    SetShown(loadingIcon, enabled);
}

void AdButton::Check()
{
    lastCheckTime = Engine::Time::RealtimeSinceStartup();
    // The network's own readiness: the no-ads purchase is the page's to show, not the button's.
    isVideoReady = Corvane::AdsManager::IsRewardVideoReady();
    ShowLook(isVideoReady);
}

void AdButton::ShowLook(bool ready)
{
    SetShown(adIcon, ready);
    SetShown(loadingIcon, !ready);
    interactable = ready;
    if (auto* animator = Owner().GetComponent<Engine::UI::Animator>())
        animator->SetEnabled(ready);
}

void AdButton::OnFrame()
{
    if (adEnabled && !isVideoReady &&
        Engine::Time::RealtimeSinceStartup() - lastCheckTime >= CheckIntervalSeconds)
        Check();
}

void AdButton::OnAdClick()
{
    if (!adEnabled)
        return;
    // Restarting the clock puts the next Check a full 3 s after the click. With an old time,
    // OnFrame could ask again on the next frame and undo the loading look.
    lastCheckTime = Engine::Time::RealtimeSinceStartup();
    isVideoReady = false;
    ShowLook(false);
}

} // namespace Lumora
