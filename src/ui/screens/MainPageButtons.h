#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

class MainPage;
class UIConfig;

// One button of the main page and the page it opens (a UIConfig path). A page opens once its
// template is there, so a page that lands later is reached with no change here.
struct MainPageButton
{
    std::string_view name;
    Engine::Handle<Engine::UI::Button> MainPage::*button = nullptr;
    std::string UIConfig::*page = nullptr;
    bool withChildPages = false;
    // What the button does once its page is open; may be none.
    void (*afterOpen)(MainPage& main, Corvane::UIBasePage& opened) = nullptr;
};

std::span<const MainPageButton> MainPageButtons();
const MainPageButton* FindMainPageButton(std::string_view name);

} // namespace Lumora
