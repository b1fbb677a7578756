/*
 * Owns the label canvas, hands out pooled labels and moves the shown ones to their screen points.
 * A show takes a label from the pool of its kind, building that pool on first use, and calls the
 * label's Init. Activating a label puts it on shownLabels through Track, and deactivating takes it
 * off through Untrack. PlaceLabels walks only that list after each frame, so pooled labels at rest
 * cost it nothing.
 */
#include "world/labels/WorldUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/CameraComponent.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "world/labels/BuildingCountDownItem.h"
#include "world/labels/CheckoutCashItem.h"
#include "world/labels/CountDownBars.h"
#include "world/labels/EmojiItems.h"
#include "world/labels/PostersController.h"
#include "world/labels/StarItem.h"

namespace Lumora
{
namespace
{
// Beneath every page: labels never cover a page or its pop-ups.
constexpr std::int64_t WorldCanvasSortingOrder = -100;
constexpr const char* PoolName = "WorldUIPool";

// The container spans the whole canvas, so a label anchored to its bottom-left corner is also
// measured from the canvas's corner. PlaceLabels depends on this.
Engine::SceneObject* StretchedContainer(Engine::SceneObject& canvas, const char* name)
{
    Engine::SceneObject* container = Engine::SceneObject::Create(name, &canvas);
    container->SetLayer(Engine::Layers::UI);
    Engine::UI::RectOf(*container).StretchToParent();
    return container;
}
} // namespace

// One pool serves one prefab, so the list for several prefabs stays empty. Initialize runs here,
// which makes any pool that exists ready to take from.
WorldUI::WorldUIPool::WorldUIPool(const Engine::Template* prefab, Engine::SceneObject* parent)
    : pool(Corvane::PoolSettings{.name = PoolName,
                                 .type = Corvane::Pool::PoolType::Single,
                                 .singlePoolPrefab = prefab,
                                 .multiPoolPrefabsList = {},
                                 .size = InitialSize,
                                 .autoSizeIncrement = true,
                                 .objectsContainer = parent})
{
    pool.Initialize();
}

void WorldUI::WorldUIPool::ReclaimAll()
{
    // Handles whose object is gone are skipped. Deactivating a label changes shownLabels, not the
    // list walked here, so the loop stays valid.
    for (const auto& handle : pool.pooledObjects)
        if (Engine::SceneObject* object = handle.Get())
            object->SetActive(false);
}

WorldUI::WorldUI() = default;
WorldUI::~WorldUI() = default;

void WorldUI::OnCreate()
{
    EnsureContainers();
    // Labels that came with this canvas were shown before it could list them.
    std::vector<WorldLabel*> present;
    // A label found here may already be listed; Track ignores the repeat.
    Owner().GetComponentsInChildren<WorldLabel>(present, false);
    for (WorldLabel* label : present)
        label->ListWith(*this);
}

void WorldUI::Track(WorldLabel& label)
{
    // A label can arrive both from its own OnEnabled and from OnCreate above. A double entry would
    // place it twice per frame.
    if (std::find(shownLabels.begin(), shownLabels.end(), &label) == shownLabels.end())
        shownLabels.push_back(&label);
}

void WorldUI::Untrack(WorldLabel& label)
{
    // Removing a label that is not listed does nothing.
    std::erase(shownLabels, &label);
}

// A scene that places no world labels (a test, a bare scene) still gets the canvas and the three
// containers, so every show has somewhere to go.
void WorldUI::EnsureContainers()
{
    Engine::SceneObject& self = Owner();
    // A canvas already present means the template brought its own setup, so its layer, stretch and
    // sorting order are left alone.
    if (self.GetComponent<Engine::UI::Canvas>() == nullptr)
    {
        self.SetLayer(Engine::Layers::UI);
        Engine::UI::RectOf(self).StretchToParent();
        self.AddComponent<Engine::UI::Canvas>()->sortingOrder = WorldCanvasSortingOrder;
        self.AddComponent<Engine::UI::CanvasScaler>();
    }
    // Each parent is checked by itself, so a template may bring some of them and have the rest
    // made.
    if (buildingCountDownParent == nullptr)
        buildingCountDownParent = StretchedContainer(self, "BuildingCountDownParent");
    if (imageParent == nullptr)
        imageParent = StretchedContainer(self, "ImageParent");
    if (textParent == nullptr)
        textParent = StretchedContainer(self, "TextParent");
}

// Kept apart from OnCreate because the posters draw from the unlocked movies, which must be there
// first.
void WorldUI::Init()
{
    if (postersController != nullptr)
        postersController->Init();
}

WorldUI::WorldUIPool* WorldUI::PoolOf(std::unique_ptr<WorldUIPool>& pool, const std::string& prefab,
                                      Engine::SceneObject* parent)
{
    // A failed load leaves the pool null, so the next show tries again. The prefab and parent
    // count only on the call that builds the pool; later calls get the existing one.
    if (pool == nullptr)
    {
        const Engine::Template* found = Engine::Resources::LoadTemplate(prefab);
        if (found == nullptr)
            return nullptr;
        pool = std::make_unique<WorldUIPool>(found, parent);
    }
    return pool.get();
}

template <typename T>
T* WorldUI::Take(std::unique_ptr<WorldUIPool>& pool, const std::string& prefab, Engine::SceneObject* parent)
{
    WorldUIPool* kind = PoolOf(pool, prefab, parent);
    // A template that does not load ends here without the error below, which is reserved for a
    // pool that gave no label of type T. Callers must test for null in both cases.
    if (kind == nullptr)
        return nullptr;
    T* label = kind->GetPooledObject<T>();
    if (label == nullptr)
        Engine::Log::Error("WorldUI: the template '{}' gives no label of the kind it is shown as", prefab);
    return label;
}

// T selects the Init that runs: EmojiItem shows its picture as it is, while EmojiScreeningRoomItem
// draws a new one first.
template <typename T>
void WorldUI::ShowEmoji(std::unique_ptr<WorldUIPool>& pool, const std::string& prefab, CustomerController& customer)
{
    if (auto* emoji = Take<T>(pool, prefab, imageParent))
        emoji->Init(customer);
}

QueueCountDownItem* WorldUI::ShowQueueCountDown(FacilityController& facility)
{
    auto* bar = Take<QueueCountDownItem>(queueCountDownPool, queueCountDownItemPrefab, imageParent);
    // Init also shows the bar, so the caller receives it already running, or null if none could be
    // taken.
    if (bar != nullptr)
        bar->Init(facility);
    return bar;
}

void WorldUI::ShowInteractiveCountDown(CustomerController& customer)
{
    if (auto* bar = Take<InteractionCountDownItem>(interactionCountDownPool, interactionCountDownItemPrefab, imageParent))
        bar->Init(customer);
}

void WorldUI::ShowBuildingCountDown(FacilityController& facility)
{
    if (auto* countDown
        = Take<BuildingCountDownItem>(buildingCountDownPool, buildingCountDownItemPrefab, buildingCountDownParent))
        countDown->Init(facility);
}

void WorldUI::ShowEmojiLineUp(CustomerController& customer)
{
    // The moods share the EmojiItem class but not a pool, because a pool copies a single prefab
    // and each mood has its own.
    ShowEmoji<EmojiItem>(emojiLineUpPool, emojiLineUpItemPrefab, customer);
}

void WorldUI::ShowEmojiWaitMovie(CustomerController& customer)
{
    ShowEmoji<EmojiItem>(emojiWaitMoviePool, emojiWaitMovieItemPrefab, customer);
}

void WorldUI::ShowEmojiHappy(CustomerController& customer)
{
    ShowEmoji<EmojiItem>(emojiHappyPool, emojiHappyItemPrefab, customer);
}

void WorldUI::ShowEmojiChair(CustomerController& customer)
{
    ShowEmoji<EmojiItem>(emojiChairPool, emojiChairItemPrefab, customer);
}

void WorldUI::ShowEmojiScreeningRoom(CustomerController& customer)
{
    ShowEmoji<EmojiScreeningRoomItem>(emojiScreeningRoomPool, emojiScreeningRoomItemPrefab, customer);
}

void WorldUI::ShowCheckoutCash(CustomerController& customer, std::int32_t cashAmount)
{
    if (auto* cash = Take<CheckoutCashItem>(checkoutCashPool, checkoutCashItemPrefab, textParent))
        cash->Init(customer, cashAmount);
}

StarItem* WorldUI::ShowStar(std::int32_t facilityId, const glm::vec3& position)
{
    auto* star = Take<StarItem>(starPool, starPrefab, textParent);
    // Init may collect the star at once during the tutorial, so a non-null result does not prove
    // that it is still on screen.
    if (star != nullptr)
        star->Init(facilityId, position);
    return star;
}

void WorldUI::ReclaimAllStar()
{
    // Only deactivates the stars. It bypasses OnStarClick, so the saved counts stay and no
    // experience is paid. Before the first star there is no pool and nothing to hide.
    if (starPool != nullptr)
        starPool->ReclaimAll();
}

std::vector<StarItem*> WorldUI::ShownStars() const
{
    // No pool yet means no star has been taken, so the answer is an empty list.
    return starPool != nullptr ? starPool->Shown<StarItem>() : std::vector<StarItem*>();
}

void WorldUI::OnAfterFrame()
{
    // Placed after the frame, so that the positions labels set in their OnFrame are the ones used.
    PlaceLabels();
}

void WorldUI::PlaceLabels()
{
    if (shownLabels.empty())
        return;
    const Engine::CameraComponent* camera = Engine::CameraComponent::Main();
    // Without a camera the labels keep the offsets of their last placing.
    if (camera == nullptr)
        return;
    // Built once for the whole pass, so all labels are projected through the same view.
    const Engine::ScreenProjection view(camera->View());
    const auto* canvas = Owner().GetComponent<Engine::UI::Canvas>();
    const float scale = Engine::UI::Canvas::ScaleOrOne(canvas);
    // Nothing in this loop may show or hide a label, since Track and Untrack change the vector
    // being walked.
    for (WorldLabel* label : shownLabels)
    {
        Engine::UI::UiRect& rect = label->Rect();
        rect.anchorMin = rect.anchorMax = glm::vec2(0.0f);
        // With both anchors at the bottom-left corner the offset is the label's position in canvas
        // units. A screen point of (960, 540) at scale 1.5 gives (640, 360).
        rect.anchorOffset = WorldLabel::ScreenPointOf(view, label->worldPosition) / scale;
    }
}

} // namespace Lumora
