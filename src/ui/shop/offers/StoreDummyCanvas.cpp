#include "ui/shop/offers/StoreDummyCanvas.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/core/AppConfig.h"
#include "framework/core/localization/Loc.h"
#include "shop/IAPManager.h"
#include "ui/progression/seasonpass/SetShown.h"
#include "ui/screens/TipsPopManager.h"
#include "ui/services/PageBinding.h"

namespace Lumora
{

namespace
{

// Each pair is a child path below the canvas and the text term for it; moving a label in the
// template means changing its path here.
constexpr TermLabel Labels[] = {
    {"Request/Panel/Title", "Store_Dummy_Title"},
    {"Request/Panel/Note", "Store_Dummy_Note"},
    {"Request/Panel/Buy/Label", "Store_Dummy_Buy"},
    {"Request/Panel/Cancel/Label", "Store_Dummy_Cancel"},
};

void SetLabel(const Engine::Handle<Engine::UI::Text>& text, std::string value)
{
    if (Engine::UI::Text* label = text.Get())
        label->SetText(std::move(value));
}

} // namespace

StoreDummyCanvas* StoreDummyCanvas::Create()
{
    const Engine::Template* source = Engine::Resources::LoadTemplate(Resource);
    Engine::SceneObject* object = source != nullptr ? source->CreateInstance() : nullptr;
    auto* created = object != nullptr ? object->GetComponent<StoreDummyCanvas>() : nullptr;
    // A missing template, a failed instance and an instance without this component all end here.
    if (created == nullptr)
    {
        Engine::Log::Error("StoreDummyCanvas: {} does not make the stand-in store", Resource);
        return nullptr;
    }
    object->KeepAcrossScenes();
    object->SetActive(true);
    return created;
}

void StoreDummyCanvas::OnCreate()
{
    SetShown(requestObject, false);
    // The handler is looked up at each press and not captured, so a press without one does
    // nothing.
    OnPress(btnBuy, [] {
        if (auto* store = Corvane::StoreDummyHandler::Instance())
            store->Buy();
    });
    OnPress(btnCancel, [] {
        if (auto* store = Corvane::StoreDummyHandler::Instance())
            store->Cancel();
    });
    ApplyTerms(Owner(), Labels);
}

// Two ids are in play: the price is asked for by store id, the name by the product id that the
// config maps it to. Both texts are set before the dialog appears, so the previous request's texts
// are not seen.
void StoreDummyCanvas::ShowRequest(const std::string& storeId)
{
    const Corvane::AppConfig* config = Corvane::AppConfig::Instance();
    const std::string productId = config != nullptr ? config->GetIdbySKU(storeId) : std::string();
    SetLabel(textName, Corvane::Loc::GetText("Store_Product_" + productId));
    auto* store = Corvane::StoreDummyHandler::Instance();
    SetLabel(textPrice, store != nullptr ? store->GetPriceText(storeId) : std::string());
    SetShown(requestObject, true);
}

void StoreDummyCanvas::HideRequest() { SetShown(requestObject, false); }

// Only registers the two callbacks; no canvas is made until the maker is called.
void InstallPurchasePages()
{
    Corvane::StoreDummyHandler::SetCanvasMaker([]() -> Engine::Component* { return StoreDummyCanvas::Create(); });
    IAPManager::SetRefusalNotice([](const std::string& term) { TipsPopManager::PopText(Corvane::Loc::GetText(term)); });
}

} // namespace Lumora
