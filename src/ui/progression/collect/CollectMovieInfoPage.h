#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// The detail of one movie of the collection: its poster on its quality's background and its
// story, or, while it is not owned, greyed pictures and how to get it.
class CollectMovieInfoPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/CollectMovieInfoPage";

    Engine::Handle<Engine::UI::Text> textName;
    Engine::Handle<Engine::UI::Text> textDesc;
    Engine::Handle<Engine::UI::Image> imageBg;
    Engine::Handle<Engine::UI::Image> imageIcon;
    Engine::Handle<Engine::UI::Image> imageDescBg;
    Engine::Handle<Engine::UI::Button> btnClose;
    std::vector<std::string> spriteDescBgs; // C, B, A, S
    int qualityIndex = 0;

    void SetData(std::int32_t movieId);
    void OnClose() override;

protected:
    void OnCreate() override;
};

} // namespace Lumora
