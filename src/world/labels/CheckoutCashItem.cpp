/*
 * Shows a paid amount at the customer's emoji position and hides it once its display time is over.
 * Init prepares the text, particles and animation before Show.
 */
#include "world/labels/CheckoutCashItem.h"

#include <string>

#include "engine/schedule/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"

namespace Lumora
{

void CheckoutCashItem::OnCreate()
{
    if (animator == nullptr)
        animator = FindAnimator();
}

void CheckoutCashItem::Init(CustomerController& customer, std::int32_t cashAmount)
{
    _customerController = &customer;
    if (cashAmountText != nullptr)
        cashAmountText->SetPlainText(std::to_string(cashAmount));
    if (particleSystem != nullptr)
        particleSystem->Owner().SetActive(true);
    PlayAnimation(animator);
    // The same label can be initialised again, and time left over from the last sale would hide it
    // early.
    displayTime = 0.0f;
    worldPosition = customer.EmojiUIPosition().Position();
    Show();
}

void CheckoutCashItem::OnFrame()
{
    displayTime += Engine::Time::DeltaTime();
    if (displayTime > DisplayDuration)
        Hide();
}

} // namespace Lumora
