#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/resources/Template.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Corvane
{

// How a taken object is placed.
class PooledObjectSettings
{
public:
    PooledObjectSettings(bool activate = true, bool useActiveOnHierarchy = false)
        : Activate(activate), UseActiveOnHierarchy(useActiveOnHierarchy)
    {
    }

    bool Activate = true;
    // Free when not effectively active in the scene tree, instead of when its own flag is off.
    bool UseActiveOnHierarchy = false;
    glm::vec3 Position{0.0f};
    bool ApplyPosition = false;
    glm::vec3 LocalPosition{0.0f};
    bool ApplyLocalPosition = false;
    glm::vec3 EulerRotation{0.0f};
    bool ApplyEulerRotation = false;
    glm::vec3 LocalScale{1.0f};
    bool ApplyLocalScale = false;
    Engine::SceneObject* Parrent = nullptr;
    bool ApplyParrent = false;

    PooledObjectSettings& SetPosition(glm::vec3 position)
    {
        Position = position;
        ApplyPosition = true;
        return *this;
    }
};

// Copies of one template (or several, drawn by weight), made once and reused: an object is free
// while it is inactive, so a user gives it back by deactivating it. Copies are only destroyed by
// Clear. The first free copy of a list is handed out; the pool hears of each copy switched off,
// so a take looks at the free ones only.
class Pool : private Engine::ActiveSelfWatcher
{
public:
    enum class PoolType
    {
        Single = 0,
        Multi = 1,
    };

    struct MultiPoolPrefab
    {
        const Engine::Template* prefab = nullptr;
        int weight = 0; // whole percent; a pool's weights add up to 100
        bool isWeightLocked = false;
    };

    struct PoolSettings
    {
        std::string name;
        PoolType type = PoolType::Single;
        const Engine::Template* singlePoolPrefab = nullptr;
        std::vector<MultiPoolPrefab> multiPoolPrefabsList;
        int size = 1;
        bool autoSizeIncrement = true;
        Engine::SceneObject* objectsContainer = nullptr;
    };

    explicit Pool(const PoolSettings& settings);
    virtual ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& Name() const { return name; }
    void Initialize();

    Engine::SceneObject* GetPooledObject(bool activateObject = true);
    Engine::SceneObject* GetPooledObject(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                                         glm::vec3 position);
    // Takes from template `poolIndex` of a multi-template pool, or one drawn by weight for -1.
    Engine::SceneObject* GetPooledObject(const PooledObjectSettings& settings, int poolIndex = -1);

    void ReturnToPoolEverything(bool resetParent = false);
    void Clear();
    void RecalculateWeights();
    bool IsAllPrefabsAssigned() const;

    std::string name;
    PoolType type;
    const Engine::Template* singlePoolPrefab;
    std::vector<MultiPoolPrefab> multiPoolPrefabsList;
    int size;
    bool autoSizeIncrement;
    Engine::Handle<Engine::SceneObject> objectsContainer;
    bool inited = false;
    std::vector<Engine::Handle<Engine::SceneObject>> pooledObjects;
    std::vector<std::vector<Engine::Handle<Engine::SceneObject>>> multiPooledObjects;

protected:
    virtual void InitGenericSingleObject(Engine::SceneObject* object) {}
    virtual void InitGenericMultiObject(int poolIndex, Engine::SceneObject* object) {}
    virtual void OnPoolCleared() {}

private:
    // A list's free copies by place in the list, lowest on top; some may have been taken since.
    using FreePlaces = std::vector<std::uint32_t>;

    Engine::SceneObject* AddObject(const Engine::Template* prefab, std::vector<Engine::Handle<Engine::SceneObject>>& list,
                                   const char* nameAddition, int poolIndex);
    Engine::SceneObject* TakeFrom(std::vector<Engine::Handle<Engine::SceneObject>>& list,
                                  const Engine::Template* prefab, const PooledObjectSettings& settings, int poolIndex);
    Engine::SceneObject* FirstFree(std::vector<Engine::Handle<Engine::SceneObject>>& list, int poolIndex,
                                   bool byHierarchy);
    FreePlaces& FreeOf(int poolIndex);
    void OnActiveSelfOff(Engine::SceneObject& object, std::uint32_t tag) override;
    void StopWatching();

    // Slot 0 for the single list, 1 + i for the multi list i.
    std::vector<FreePlaces> freePlaces;
    static void Place(Engine::SceneObject* object, const PooledObjectSettings& settings);
};

using PoolSettings = Pool::PoolSettings;

} // namespace Corvane
