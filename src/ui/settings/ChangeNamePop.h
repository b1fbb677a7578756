#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// Renames the cinema: the first rename is free, every later one costs diamonds. A name that is
// empty or only white space leaves both rename buttons dead; the name is kept exactly as typed.
class ChangeNamePop : public Corvane::UIBasePage
{
public:
    Engine::Handle<Engine::UI::Button> btnClose;
    Engine::Handle<Engine::UI::Button> btnBgClose;
    Engine::Handle<Engine::UI::Button> btnOk;
    Engine::Handle<Engine::UI::Button> btnFree;
    Engine::Handle<Engine::UI::InputField> inputField;
    Engine::Handle<Engine::UI::Text> textDiamond;
    Engine::Handle<Engine::SceneObject> paneGuide;
    Engine::Handle<Engine::UI::UIParticles> psGuide;

    void OnOpen() override;

    void UpdateButtons();
    void OnOkClicked();
    void OnFreeClicked();
    void OnBgCloseClicked();

    // True when the name holds something besides white space.
    static bool IsUsableName(const std::string& name);

protected:
    void OnCreate() override;
};

} // namespace Lumora
