#pragma once

#include <string>
#include <string_view>

#include "framework/core/Messenger.h"

namespace Corvane
{

// The one rewarded video an ad back end waits for: its placement and the completion that grants
// the reward. A new request replaces the waiting one.
class RewardVideoRequest
{
public:
    void Store(std::string_view placement, Callback completion);
    const std::string& Placement() const { return placement; }
    void SetPlacement(std::string id) { placement = std::move(id); }

    // Clears the request first, so a reward that asks for the next video keeps that request, then
    // runs the completion. False, with a log line naming `owner`, when no completion waited.
    bool Complete(std::string_view owner);

private:
    std::string placement;
    Callback completion;
};

} // namespace Corvane
