#pragma once

#include <cstdint>

#include "engine/scene/Handle.h"
#include "simulation/customers/CustomerController.h"
#include "world/labels/WorldLabel.h"

namespace Engine::UI
{
class Text;
class UIParticles;
} // namespace Engine::UI

namespace Lumora
{

// The amount a customer just paid, popping up where the sale happened and gone after a moment
// of game time.
class CheckoutCashItem final : public WorldLabel
{
public:
    static constexpr float DisplayDuration = 2.0f;

    Engine::UI::UIParticles* particleSystem = nullptr;
    Engine::UI::Text* cashAmountText = nullptr;
    Engine::UI::Animator* animator = nullptr;
    Engine::Handle<CustomerController> _customerController;
    float displayTime = 0.0f;

    void Init(CustomerController& customer, std::int32_t cashAmount);

protected:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Lumora
