#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// The store-review prompt: Rate opens the store's review and remembers that the player did;
// Feedback and the close button only close it.
class RatePage : public Corvane::UIBasePage
{
public:
    Engine::Handle<Engine::UI::Button> btnRate;
    Engine::Handle<Engine::UI::Button> btnFeedBack;
    Engine::Handle<Engine::UI::Button> btnClose;

    void OnRate();

protected:
    void OnCreate() override;
};

} // namespace Lumora
