#pragma once

#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Lumora
{

// What the elite-manager and collection rows share: a name, the buff with its value at the level
// and its icon, the picture, the stars of the levels and the upgrade and max buttons.
class CollectBuffRow : public Engine::UI::RecyclingCellView
{
public:
    Engine::Handle<Engine::UI::Image> imageBg;
    Engine::Handle<Engine::UI::Button> btnUpgrade;
    Engine::Handle<Engine::SceneObject> btnMax;
    Engine::Handle<Engine::UI::Text> texName;
    Engine::Handle<Engine::UI::Text> textDesc;
    Engine::Handle<Engine::UI::Text> textValue;
    Engine::Handle<Engine::UI::Image> imageIconBuff;
    Engine::Handle<Engine::UI::Image> imageIcon;
    Engine::Handle<Engine::SceneObject> iconUp;
    Engine::Handle<Engine::SceneObject> paneStars;
    std::vector<Engine::Handle<Engine::UI::Image>> imageStars;
    Engine::Color colorStarLight = Engine::Color::White();
    Engine::Color colorStarDark = Engine::Color::Black();
    Engine::Color colorBgLight = Engine::Color::White();
    Engine::Color colorBgDark = Engine::Color::Black();

protected:
    struct Look
    {
        const std::string& nameTerm;
        const std::string& buffDescTerm;
        int buffType;
        const std::vector<float>& buffValues;
        int level;
        bool hoursForOffline;
        const std::string& icon;
    };
    // Fills the texts and icons and hides the buttons, before the row's own state shows some.
    void ShowHeader(const Look& look);
    // Dark, greyed and without stars.
    void ShowLocked();
    // Light, with `stars` stars of which those below the level are lit.
    void ShowUnlocked(int stars, int level);
};

} // namespace Lumora
