#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/core/Singleton.h"
#include "framework/core/pool/Pool.h"

namespace Lumora
{

class BuildingCountDownItem;
class CustomerController;
class FacilityController;
class InteractionCountDownItem;
class PostersController;
class QueueCountDownItem;
class StarItem;
class WorldLabel;

// The owner of every label over the world. Each kind has its template, its parent container and
// its own pool, made on the first show of that kind; the labels run themselves from their Init on
// and hide (back to their pool) when their time is over. All containers sit on one screen canvas
// beneath every page, and each frame every shown label is moved to where its world point falls
// through the main camera.
class WorldUI final : public Corvane::Singleton<WorldUI>
{
public:
    // One kind's labels: two made at the first request, one more whenever all are in use. The
    // pools are held here rather than registered by name, so ten pools of one name stay ten.
    class WorldUIPool
    {
    public:
        static constexpr int InitialSize = 2;

        WorldUIPool(const Engine::Template* prefab, Engine::SceneObject* parent);

        template <typename T>
        T* GetPooledObject()
        {
            Engine::SceneObject* object = pool.GetPooledObject(true);
            return object != nullptr ? object->GetComponent<T>() : nullptr;
        }
        void ReclaimAll();
        std::size_t Size() const { return pool.pooledObjects.size(); }
        // The items out of the pool, shown now.
        template <typename T>
        std::vector<T*> Shown() const
        {
            std::vector<T*> shown;
            for (const Engine::Handle<Engine::SceneObject>& object : pool.pooledObjects)
                if (object.Get() != nullptr && object->ActiveSelf())
                    if (T* item = object->GetComponent<T>())
                        shown.push_back(item);
            return shown;
        }

    private:
        Corvane::Pool pool;
    };

    Engine::SceneObject* textParent = nullptr;
    Engine::SceneObject* imageParent = nullptr;
    Engine::SceneObject* buildingCountDownParent = nullptr;

    std::string queueCountDownItemPrefab = "Templates/World/Labels/QueueCountDownItem";
    std::string interactionCountDownItemPrefab = "Templates/World/Labels/InteractionCountDownItem";
    std::string buildingCountDownItemPrefab = "Templates/World/Labels/BuildingCountDownItem";
    std::string emojiLineUpItemPrefab = "Templates/World/Labels/EmojiLineUpItem";
    std::string emojiWaitMovieItemPrefab = "Templates/World/Labels/EmojiWaitMovieItem";
    std::string emojiHappyItemPrefab = "Templates/World/Labels/EmojiHappyItem";
    std::string emojiChairItemPrefab = "Templates/World/Labels/EmojiChairItem";
    std::string emojiScreeningRoomItemPrefab = "Templates/World/Labels/EmojiScreeningRoomItem";
    std::string checkoutCashItemPrefab = "Templates/World/Labels/CheckoutCashItem";
    std::string starPrefab = "Templates/World/Labels/StarItem";

    PostersController* postersController = nullptr;

    std::unique_ptr<WorldUIPool> queueCountDownPool;
    std::unique_ptr<WorldUIPool> interactionCountDownPool;
    std::unique_ptr<WorldUIPool> buildingCountDownPool;
    std::unique_ptr<WorldUIPool> emojiLineUpPool;
    std::unique_ptr<WorldUIPool> emojiWaitMoviePool;
    std::unique_ptr<WorldUIPool> emojiHappyPool;
    std::unique_ptr<WorldUIPool> emojiChairPool;
    std::unique_ptr<WorldUIPool> emojiScreeningRoomPool;
    std::unique_ptr<WorldUIPool> checkoutCashPool;
    std::unique_ptr<WorldUIPool> starPool;

    WorldUI();
    ~WorldUI() override;

    // Once at game start, after the movies.
    void Init();

    QueueCountDownItem* ShowQueueCountDown(FacilityController& facility);
    void ShowInteractiveCountDown(CustomerController& customer);
    void ShowBuildingCountDown(FacilityController& facility);
    void ShowEmojiLineUp(CustomerController& customer);
    void ShowEmojiWaitMovie(CustomerController& customer);
    void ShowEmojiHappy(CustomerController& customer);
    void ShowEmojiChair(CustomerController& customer);
    void ShowEmojiScreeningRoom(CustomerController& customer);
    void ShowCheckoutCash(CustomerController& customer, std::int32_t cashAmount);
    StarItem* ShowStar(std::int32_t facilityId, const glm::vec3& position);
    // Takes every star back at once; the saved counts stay.
    void ReclaimAllStar();
    std::vector<StarItem*> ShownStars() const;

    // Puts every shown label where its world point is on screen.
    void PlaceLabels();
    // Labels beneath this canvas join the list when shown and leave it when hidden.
    void Track(WorldLabel& label);
    void Untrack(WorldLabel& label);
    std::size_t ShownLabelCount() const { return shownLabels.size(); }

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    WorldUIPool* PoolOf(std::unique_ptr<WorldUIPool>& pool, const std::string& prefab, Engine::SceneObject* parent);
    template <typename T>
    T* Take(std::unique_ptr<WorldUIPool>& pool, const std::string& prefab, Engine::SceneObject* parent);
    template <typename T>
    void ShowEmoji(std::unique_ptr<WorldUIPool>& pool, const std::string& prefab, CustomerController& customer);
    void EnsureContainers();

    std::vector<WorldLabel*> shownLabels;
};

} // namespace Lumora
