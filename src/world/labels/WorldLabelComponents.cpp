/*
 * Ties the label, poster and flip-book component types, and the fields a template may set, to the
 * names used in templates. Each registration pairs a type name with a chain of field names and
 * member pointers. These strings are a contract: renaming one here without changing the templates
 * breaks the link between them. WorldLabelsService::Create runs this registration before the
 * service places any template. State that belongs to one showing, such as a label's target, is
 * left out because Init sets it.
 */
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "world/flipbook/FlipBook.h"
#include "world/flipbook/FlipBookManager.h"
#include "world/labels/BuildingCountDownItem.h"
#include "world/labels/CheckoutCashItem.h"
#include "world/labels/CountDownBars.h"
#include "world/labels/EmojiItems.h"
#include "world/labels/PostersController.h"
#include "world/labels/StarItem.h"
#include "world/labels/WorldLabelsService.h"
#include "world/labels/WorldUI.h"

namespace Lumora
{
namespace
{
// Both bars take the same fields, all of them from the base classes, so only the component type
// and its name differ. The handle to the target is not a field; each bar's Init fills it.
template <typename T>
void RegisterBar(const char* name)
{
    Engine::ComponentRegistry::Register<T>(name)
        .Field("worldPosition", &WorldLabel::worldPosition)
        .Field("speedUpBtn", &CountDownBarItem::speedUpBtn)
        .Field("fillImageGreen", &CountDownBarItem::fillImageGreen)
        .Field("fillImageBlue", &CountDownBarItem::fillImageBlue);
}
} // namespace

void RegisterWorldLabelComponents()
{
    // The prefab fields are template paths, loaded when a label of that kind is first shown. The
    // three parents may stay unset, because EnsureContainers makes the missing ones; without a
    // postersController, Init has nothing to start.
    Engine::ComponentRegistry::Register<WorldUI>("WorldUI")
        .Field("textParent", &WorldUI::textParent)
        .Field("imageParent", &WorldUI::imageParent)
        .Field("buildingCountDownParent", &WorldUI::buildingCountDownParent)
        .Field("queueCountDownItemPrefab", &WorldUI::queueCountDownItemPrefab)
        .Field("interactionCountDownItemPrefab", &WorldUI::interactionCountDownItemPrefab)
        .Field("buildingCountDownItemPrefab", &WorldUI::buildingCountDownItemPrefab)
        .Field("emojiLineUpItemPrefab", &WorldUI::emojiLineUpItemPrefab)
        .Field("emojiWaitMovieItemPrefab", &WorldUI::emojiWaitMovieItemPrefab)
        .Field("emojiHappyItemPrefab", &WorldUI::emojiHappyItemPrefab)
        .Field("emojiChairItemPrefab", &WorldUI::emojiChairItemPrefab)
        .Field("emojiScreeningRoomItemPrefab", &WorldUI::emojiScreeningRoomItemPrefab)
        .Field("checkoutCashItemPrefab", &WorldUI::checkoutCashItemPrefab)
        .Field("starPrefab", &WorldUI::starPrefab)
        .Field("postersController", &WorldUI::postersController);
    Engine::ComponentRegistry::Register<WorldLabel>("WorldLabel").Field("worldPosition", &WorldLabel::worldPosition);
    RegisterBar<QueueCountDownItem>("QueueCountDownItem");
    RegisterBar<InteractionCountDownItem>("InteractionCountDownItem");
    Engine::ComponentRegistry::Register<BuildingCountDownItem>("BuildingCountDownItem")
        .Field("countDownText", &BuildingCountDownItem::countDownText)
        .Field("fillImage", &BuildingCountDownItem::fillImage);
    // Without a value from the template the class default of 6 seconds applies. The animator is
    // not listed, since OnCreate finds it among the children.
    Engine::ComponentRegistry::Register<EmojiItem>("EmojiItem").Field("displayDuration", &EmojiItem::displayDuration);
    // With emojiSprites left empty the icon keeps its own picture; with no emojiIcon no picture is
    // drawn at all.
    Engine::ComponentRegistry::Register<EmojiScreeningRoomItem>("EmojiScreeningRoomItem")
        .Field("displayDuration", &EmojiItem::displayDuration)
        .Field("emojiSprites", &EmojiScreeningRoomItem::emojiSprites)
        .Field("emojiIcon", &EmojiScreeningRoomItem::emojiIcon);
    Engine::ComponentRegistry::Register<CheckoutCashItem>("CheckoutCashItem")
        .Field("cashAmountText", &CheckoutCashItem::cashAmountText)
        .Field("particleSystem", &CheckoutCashItem::particleSystem);
    // The radius is the full spread, which StarItem halves while few stars are saved. The facility
    // id and spawn point come with each Init instead.
    Engine::ComponentRegistry::Register<StarItem>("StarItem")
        .Field("radius", &StarItem::radius)
        .Field("starBtn", &StarItem::starBtn);
    // Has no fields, because the posters are collected from the children at Init.
    Engine::ComponentRegistry::Register<PostersController>("PostersController");
    Engine::ComponentRegistry::Register<FlipBook>("FlipBook")
        .Field("startIndex", &FlipBook::startIndex)
        .Field("frameCount", &FlipBook::frameCount);
    Engine::ComponentRegistry::Register<FlipBookManager>("FlipBookManager")
        .Field("playSpeed", &FlipBookManager::playSpeed)
        .Field("row", &FlipBookManager::row)
        .Field("col", &FlipBookManager::col)
        .Field("sheet", &FlipBookManager::sheet);
}

} // namespace Lumora
