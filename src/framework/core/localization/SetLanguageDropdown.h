#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"

namespace Corvane
{

// Lists the localisation facility's languages on the dropdown of the same object and makes the
// one picked current in the facility alone: the player's saved language choice is not touched,
// so the next start comes back to it.
class SetLanguageDropdown : public Engine::Component
{
public:
    // A pick, or a choice set with notice; a negative index stands for the first language.
    void OnValueChanged(int index);

protected:
    void OnEnabled() override;

private:
    Engine::Handle<Engine::UI::Dropdown> dropdown_;
    int listener_ = 0;
};

} // namespace Corvane
