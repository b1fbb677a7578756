#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// A one-button notice; its OK plays the close sound and does nothing else.
class AttPop : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/ATTPop";

    Engine::Handle<Engine::UI::Button> btnOk;

protected:
    void OnCreate() override;
};

} // namespace Lumora
