/*
 * Shows a mood over a customer for a limited time. Init binds the customer, places the label,
 * restarts its timer and shows it; OnFrame adds up frame time, follows the customer and hides the
 * label once the time has run out. The screening-room variant picks its picture first and then
 * takes the same path.
 */
#include "world/labels/EmojiItems.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/schedule/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Lumora
{

void EmojiItem::OnCreate()
{
    if (animator == nullptr)
        animator = FindAnimator();
}

void EmojiItem::Init(CustomerController& customer)
{
    _customerController = &customer;
    FollowCustomer();
    PlayAnimation(animator);
    displayTime = 0.0f;
    Show();
}

void EmojiItem::OnFrame()
{
    displayTime += Engine::Time::DeltaTime();
    if (displayTime > displayDuration)
    {
        Hide();
        return;
    }
    FollowCustomer();
}

void EmojiItem::FollowCustomer()
{
    // With the customer gone the last position stays, so the emoji ends its time where it stood.
    if (const CustomerController* customer = _customerController.Get())
        worldPosition = customer->EmojiUIPosition().Position();
}

void EmojiScreeningRoomItem::Init(CustomerController& customer)
{
    if (emojiSprites.empty())
    {
        // Shared by all instances, so the warning is logged once per run.
        static bool told = false;
        if (!told)
            Engine::Log::Warning("EmojiScreeningRoomItem '{}': no emoji pictures; the icon keeps its own",
                                 Owner().Name());
        told = true;
    }
    else if (emojiIcon != nullptr)
    {
        // Relies on the integer Range leaving out its upper bound: three sprites give 0, 1 or 2.
        const int pick = Engine::Random::Range(0, static_cast<int>(emojiSprites.size()));
        emojiIcon->SetSprite(emojiSprites[static_cast<std::size_t>(pick)]);
    }
    EmojiItem::Init(customer);
}

} // namespace Lumora
