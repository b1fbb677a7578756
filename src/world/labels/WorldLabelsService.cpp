/*
 * Connects the simulation's requests for labels to the WorldUI in the scene. Create registers the
 * components, Init places the templates that name them and starts the labels, and from then on
 * each show looks up the current WorldUI and hands the call over. Without a WorldUI a show does
 * nothing, and those that answer a handle answer an empty one.
 */
#include "world/labels/WorldLabelsService.h"

#include <utility>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneManager.h"
#include "world/flipbook/FlipBookManager.h"
#include "world/fly/FlyComponents.h"
#include "world/fly/FlyItemManager.h"
#include "world/labels/CountDownBars.h"
#include "world/labels/InstallWorldLabels.h"
#include "world/labels/StarItem.h"
#include "world/labels/WorldUI.h"
#include "world/special/SpecialBuildingShop.h"

namespace Lumora
{
namespace
{
Engine::Handle<Engine::SceneObject> ObjectOf(const WorldLabel* label)
{
    // A show that produced no label becomes an empty handle, so callers have one case to test.
    return label != nullptr ? Engine::Handle<Engine::SceneObject>(&label->Owner()) : nullptr;
}

constexpr const char* WorldUITemplate = "Templates/World/WorldUI";
constexpr const char* FlipBooksTemplate = "Templates/World/FlipBooks";

// The shipped labels and signs join the game scene at its start; a scene that brings its own
// keeps them.
template <typename T>
void PlaceOnce(const char* templatePath)
{
    // An existing T wins, so running Init again in the same scene adds no second copy.
    if (Engine::SceneManager::FindObjectOfType<T>(true) != nullptr)
        return;
    // If the template does not load, nothing is placed; for WorldUI this means that later shows
    // are dropped.
    if (const Engine::Template* found = Engine::Resources::LoadTemplate(templatePath))
        found->CreateInstance();
}

// A show goes to the scene's labels; without them (the application ending) it is dropped.
template <auto Show, typename... Args>
void Forward(Args&&... args)
{
    // Looked up on every call rather than kept, so no pointer outlives the scene's WorldUI.
    if (WorldUI* labels = WorldUI::Instance())
        (labels->*Show)(std::forward<Args>(args)...);
}
} // namespace

std::shared_ptr<WorldUIService> WorldLabelsService::Create()
{
    // Registration comes first because Init creates instances of templates that refer to these
    // components by name.
    RegisterWorldLabelComponents();
    RegisterFlyComponents();
    SpecialBuildingShop::Register();
    return std::make_shared<WorldLabelsService>();
}

void InstallWorldLabels()
{
    InstallWorldUIService(WorldLabelsService::Create());
}

void InitWorldLabels()
{
    // Goes through the installed service, so a replacement installed in its place gets the call.
    WorldUIService::Get().Init();
}

void WorldLabelsService::Init()
{
    // The canvas has to be placed before the Forward below, which would otherwise find no WorldUI
    // and leave the posters undrawn.
    PlaceOnce<WorldUI>(WorldUITemplate);
    PlaceOnce<FlipBookManager>(FlipBooksTemplate);
    PlaceOnce<SpecialBuildingShop>(SpecialBuildingShop::Template);
    Forward<&WorldUI::Init>();
}

void WorldLabelsService::InitFlyItems()
{
    FlyItemManager::PlaceAndInit();
}

Engine::Handle<Engine::SceneObject> WorldLabelsService::ShowQueueCountDown(FacilityController& facility)
{
    // Does not use Forward, which returns nothing, because the caller needs the handle to the bar.
    WorldUI* labels = WorldUI::Instance();
    return labels != nullptr ? ObjectOf(labels->ShowQueueCountDown(facility)) : nullptr;
}

void WorldLabelsService::ShowInteractiveCountDown(CustomerController& customer)
{
    Forward<&WorldUI::ShowInteractiveCountDown>(customer);
}

void WorldLabelsService::ShowBuildingCountDown(FacilityController& mainBody)
{
    Forward<&WorldUI::ShowBuildingCountDown>(mainBody);
}

void WorldLabelsService::ShowEmojiLineUp(CustomerController& customer)
{
    Forward<&WorldUI::ShowEmojiLineUp>(customer);
}

void WorldLabelsService::ShowEmojiWaitMovie(CustomerController& customer)
{
    Forward<&WorldUI::ShowEmojiWaitMovie>(customer);
}

void WorldLabelsService::ShowEmojiHappy(CustomerController& customer)
{
    Forward<&WorldUI::ShowEmojiHappy>(customer);
}

void WorldLabelsService::ShowEmojiChair(CustomerController& customer)
{
    Forward<&WorldUI::ShowEmojiChair>(customer);
}

void WorldLabelsService::ShowEmojiScreeningRoom(CustomerController& customer)
{
    Forward<&WorldUI::ShowEmojiScreeningRoom>(customer);
}

// A customer that is not a CustomerController fails the cast and gets no cash label.
void WorldLabelsService::ShowCheckoutCash(FacilityCustomer& customer, std::int32_t amount)
{
    // Facilities know their customers only as facility customers; every paying one is a walker.
    if (auto* walker = dynamic_cast<CustomerController*>(&customer))
        Forward<&WorldUI::ShowCheckoutCash>(*walker, amount);
}

// During the tutorial the first star collects itself while being shown, so the handle may name an
// object that is already hidden.
Engine::Handle<Engine::SceneObject> WorldLabelsService::ShowStar(std::int32_t facilityId, const glm::vec3& position)
{
    WorldUI* labels = WorldUI::Instance();
    return labels != nullptr ? ObjectOf(labels->ShowStar(facilityId, position)) : nullptr;
}

void WorldLabelsService::ReclaimAllStar()
{
    Forward<&WorldUI::ReclaimAllStar>();
}

} // namespace Lumora
