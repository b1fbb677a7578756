#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "framework/app/pages/UIBasePage.h"
#include "framework/core/DefaultLanguage.h"

namespace Lumora
{

// One toggle per offered language (toggle i stands for languages[i]); OK applies the choice,
// closing without OK keeps the language as it was.
class LanguagePage : public Corvane::UIBasePage
{
public:
    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Button> bgCloseBtn;
    Engine::Handle<Engine::UI::Button> btnOk;
    std::vector<Engine::Handle<Engine::UI::Toggle>> languageBtns;
    std::vector<Corvane::DefaultLanguage> languages;
    Corvane::DefaultLanguage selected = Corvane::DefaultLanguage::English;

    void OnOpen() override;
    void OnClose() override;
    void OnOK();

protected:
    void OnCreate() override;
};

} // namespace Lumora
