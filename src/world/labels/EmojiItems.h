#pragma once

#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "simulation/customers/CustomerController.h"
#include "world/labels/WorldLabel.h"

namespace Engine::UI
{
class Image;
}

namespace Lumora
{

// A mood over a customer (waiting in line, waiting for the movie, happy, looking for a seat):
// it follows the customer for a few seconds of game time and hides.
class EmojiItem : public WorldLabel
{
public:
    static constexpr float DefaultDisplayDuration = 6.0f;

    float displayDuration = DefaultDisplayDuration;
    Engine::UI::Animator* animator = nullptr;
    Engine::Handle<CustomerController> _customerController;
    float displayTime = 0.0f;

    virtual void Init(CustomerController& customer);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void FollowCustomer();
};

// The emoji of a customer watching a movie: one picture drawn from the template's list each time.
class EmojiScreeningRoomItem final : public EmojiItem
{
public:
    std::vector<std::string> emojiSprites;
    Engine::UI::Image* emojiIcon = nullptr;

    void Init(CustomerController& customer) override;
};

} // namespace Lumora
