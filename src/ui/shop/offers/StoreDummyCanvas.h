#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/services/StoreDummyHandler.h"

namespace Lumora
{

// The stand-in store drawn by the game itself where there is no store: the product asked for, its
// price, a plain note that no money is charged, and Buy and Cancel.
class StoreDummyCanvas : public Engine::Component, public Corvane::IStoreDummyCanvas
{
public:
    static constexpr const char* Resource = "UI/StoreDummyCanvas";

    Engine::Handle<Engine::SceneObject> requestObject;
    Engine::Handle<Engine::UI::Text> textName;
    Engine::Handle<Engine::UI::Text> textPrice;
    Engine::Handle<Engine::UI::Button> btnBuy;
    Engine::Handle<Engine::UI::Button> btnCancel;

    // Makes the canvas from its template and keeps it for the run; none when the template fails.
    static StoreDummyCanvas* Create();

    void ShowRequest(const std::string& storeId) override;
    void HideRequest() override;

protected:
    void OnCreate() override;
};

// The purchases as the pages show them: the stand-in store's page and the toasts of refused
// requests. Start-up calls it once.
void InstallPurchasePages();

} // namespace Lumora
