#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "framework/core/Messenger.h"
#include "simulation/FacilityController.h"
#include "simulation/customers/CustomerController.h"
#include "world/labels/WorldLabel.h"

namespace Engine::UI
{
class Button;
class Image;
} // namespace Engine::UI

namespace Lumora
{

// A progress bar with a speed-up button. The bar is green, or blue while a quick pass runs; it
// follows the quick-pass broadcasts for its whole life, pooled or shown, so a bar taken from the
// pool already has the colour of the running pass.
class CountDownBarItem : public WorldLabel
{
public:
    Engine::UI::Button* speedUpBtn = nullptr;
    Engine::UI::Image* fillImageGreen = nullptr;
    Engine::UI::Image* fillImageBlue = nullptr;
    bool quickPass = false;

    void OnSwitchQuickAccess(bool flag);
    virtual void OnSpeedUpClick() = 0;

protected:
    // The target's progress this frame; `gone` when there is no target any more.
    struct Progress
    {
        bool gone = false;
        bool hide = false;
        float elapsed = 0.0f;
        float duration = 0.0f;
    };

    void OnCreate() override;
    void OnFrame() override;
    void ShowAt(const glm::vec3& anchor);
    virtual Progress ReadTarget() const = 0;

private:
    Corvane::ListenerToken quickPassListener;
};

// The bar over a facility serving its queue.
class QueueCountDownItem final : public CountDownBarItem
{
public:
    Engine::Handle<FacilityController> facilityController;

    void Init(FacilityController& facility);
    void OnSpeedUpClick() override;

protected:
    Progress ReadTarget() const override;
};

// The bar over a customer using a facility.
class InteractionCountDownItem final : public CountDownBarItem
{
public:
    Engine::Handle<CustomerController> _customerController;

    void Init(CustomerController& customer);
    void OnSpeedUpClick() override;

protected:
    Progress ReadTarget() const override;
};

} // namespace Lumora
