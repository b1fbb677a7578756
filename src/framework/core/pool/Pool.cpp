/*
 * Keeps lists of reusable scene objects and hands out inactive ones. Initialize fills the lists
 * through AddObject, which also makes the pool the watcher of each copy's active flag; a copy
 * switched off reports its tag, and OnActiveSelfOff puts its place on the free heap of its list.
 * GetPooledObject picks a list, TakeFrom gets a free copy or grows the list, and Place sets it up.
 * Places are indexes into the lists, so a destroyed copy's entry stays where it is and the
 * watchers must be stopped before a list is emptied.
 */
#include "framework/core/pool/Pool.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "framework/core/RandomUtil.h"
#include "framework/core/pool/PoolManager.h"

namespace Corvane
{

// Only copies the settings. Filling waits for Initialize or the first take, because the virtual
// init hooks of a derived class cannot be reached from this constructor.
Pool::Pool(const PoolSettings& settings)
    : name(settings.name), type(settings.type), singlePoolPrefab(settings.singlePoolPrefab),
      multiPoolPrefabsList(settings.multiPoolPrefabsList), size(settings.size),
      autoSizeIncrement(settings.autoSizeIncrement), objectsContainer(settings.objectsContainer)
{
}

// Copies may outlive the pool, and they would otherwise go on reporting to a destroyed object.
Pool::~Pool() { StopWatching(); }

namespace
{
// A copy's tag: its list (0 single, 1 + i multi) in the top byte, its place in the rest.
constexpr std::uint32_t PlaceBits = 24;
// The low 24 bits: place 5 of multi list 1 (slot 2) has the tag 2 * 16777216 + 5 = 33554437, and
// shifting and masking give back 2 and 5.
constexpr std::uint32_t PlaceMask = (1u << PlaceBits) - 1;

std::size_t SlotOf(int poolIndex) { return poolIndex < 0 ? 0 : static_cast<std::size_t>(poolIndex) + 1; }

// std::greater makes this a min-heap, so the front is the lowest place. Every heap call on the
// list must use the same comparison.
void PushFree(std::vector<std::uint32_t>& free, std::uint32_t place)
{
    free.push_back(place);
    std::push_heap(free.begin(), free.end(), std::greater<>());
}
} // namespace

// Grows the slots on demand, which may move them: a reference from an earlier call is not valid
// after a call that grows.
Pool::FreePlaces& Pool::FreeOf(int poolIndex)
{
    const std::size_t slot = SlotOf(poolIndex);
    if (freePlaces.size() <= slot)
        freePlaces.resize(slot + 1);
    return freePlaces[slot];
}

void Pool::OnActiveSelfOff(Engine::SceneObject& /*object*/, std::uint32_t tag)
{
    const std::size_t slot = tag >> PlaceBits;
    // A slot that is not there, as after StopWatching has emptied freePlaces, is ignored.
    if (slot < freePlaces.size())
        PushFree(freePlaces[slot], tag & PlaceMask);
}

void Pool::StopWatching()
{
    const auto stop = [](std::vector<Engine::Handle<Engine::SceneObject>>& list) {
        for (const auto& handle : list)
            if (Engine::SceneObject* object = handle.Get())
                object->WatchActiveSelf(nullptr);
    };
    stop(pooledObjects);
    for (auto& list : multiPooledObjects)
        stop(list);
    freePlaces.clear();
}

Engine::SceneObject* Pool::AddObject(const Engine::Template* prefab,
                                     std::vector<Engine::Handle<Engine::SceneObject>>& list, const char* nameAddition,
                                     int poolIndex)
{
    Engine::SceneObject* object = PoolManager::SpawnObject(prefab, objectsContainer.Get());
    if (object == nullptr)
        return nullptr;
    object->SetName(object->Name() + nameAddition + std::to_string(PoolManager::SpawnedObjectsAmount()));
    // Switched off before the watcher is attached, so the place is entered once, by the PushFree
    // below, and not by a report as well.
    object->SetActive(false);
    const auto place = static_cast<std::uint32_t>(list.size());
    list.emplace_back(object);
    // A place that does not fit in 24 bits would spill into the slot bits. Such a copy is left
    // unwatched, and FirstFree searches a list of that length directly.
    if (place <= PlaceMask)
    {
        object->WatchActiveSelf(this, static_cast<std::uint32_t>(SlotOf(poolIndex) << PlaceBits) | place);
        PushFree(FreeOf(poolIndex), place);
    }
    if (type == PoolType::Single)
        InitGenericSingleObject(object);
    else
        InitGenericMultiObject(poolIndex, object);
    return object;
}

void Pool::Initialize()
{
    // Must come before the lists are cleared, since the watched copies are found through them.
    StopWatching();
    if (type == PoolType::Single)
    {
        pooledObjects.clear();
        if (singlePoolPrefab == nullptr)
        {
            // inited stays false here, so the next take tries to fill the pool again.
            Engine::Log::Error("[PoolManager] There's no attached prefab at pool: \"{}\"", name);
            return;
        }
        for (int i = 0; i < size; ++i)
            AddObject(singlePoolPrefab, pooledObjects, " ", -1);
        inited = true;
        return;
    }
    multiPooledObjects.clear();
    for (std::size_t t = 0; t < multiPoolPrefabsList.size(); ++t)
    {
        // Added even for a missing template, so that list t keeps belonging to template t.
        multiPooledObjects.emplace_back();
        const Engine::Template* prefab = multiPoolPrefabsList[t].prefab;
        if (prefab == nullptr)
        {
            Engine::Log::Error("[PoolManager] There's not attached prefab at pool: \"{}\"", name);
            continue;
        }
        for (int i = 0; i < size; ++i)
            AddObject(prefab, multiPooledObjects.back(), " ", static_cast<int>(t));
        inited = true;
    }
}

Engine::SceneObject* Pool::GetPooledObject(bool activateObject)
{
    return GetPooledObject(true, activateObject, false, glm::vec3(0.0f));
}

Engine::SceneObject* Pool::GetPooledObject(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                                           glm::vec3 position)
{
    // The flag is inverted: checking the copy's own active flag means not using the hierarchy.
    PooledObjectSettings settings(activateObject, !checkTypeActiveSelf);
    if (setPosition)
        settings.SetPosition(position);
    return GetPooledObject(settings, -1);
}

Engine::SceneObject* Pool::GetPooledObject(const PooledObjectSettings& settings, int poolIndex)
{
    if (!inited)
        Initialize();
    if (type == PoolType::Single)
        return TakeFrom(pooledObjects, singlePoolPrefab, settings, -1);

    // One index serves both lists, so they must be equally long; a template added after the fill
    // gives null until Initialize runs again.
    if (multiPoolPrefabsList.empty() || multiPooledObjects.size() != multiPoolPrefabsList.size())
        return nullptr;
    int chosen = poolIndex;
    if (chosen < 0)
    {
        int r = RandomUtil::RandomInt(1, 100);
        int sum = 0;
        chosen = -1;
        for (std::size_t t = 0; t < multiPoolPrefabsList.size(); ++t)
        {
            sum += multiPoolPrefabsList[t].weight;
            // Walks the running sum of weights: with 30 and 70, a draw of 30 takes the first
            // template and 31 the second. A template of weight 0 is not drawn.
            if (r <= sum)
            {
                chosen = static_cast<int>(t);
                break;
            }
        }
        if (chosen < 0)
        {
            Engine::Log::Error("[Pool Manager] Random value({}) is out of weights sum range at pool: \"{}\"", r, name);
            // Weights that add up to less than the draw fall back to the first template after the
            // error line.
            chosen = 0;
        }
    }
    // Guards an index given by the caller; a drawn one is in range.
    if (chosen >= static_cast<int>(multiPoolPrefabsList.size()))
        return nullptr;
    auto index = static_cast<std::size_t>(chosen);
    return TakeFrom(multiPooledObjects[index], multiPoolPrefabsList[index].prefab, settings, chosen);
}

Engine::SceneObject* Pool::FirstFree(std::vector<Engine::Handle<Engine::SceneObject>>& list, int poolIndex,
                                     bool byHierarchy)
{
    const auto isFree = [byHierarchy](const Engine::SceneObject* object) {
        return object != nullptr && !(byHierarchy ? object->ActiveInHierarchy() : object->ActiveSelf());
    };
    if (!byHierarchy && list.size() <= PlaceMask)
    {
        // Every copy switched off since it was last taken has its place here; places of copies
        // taken again (or destroyed) since are dropped on the way.
        // The place found stays on top: a copy taken without being switched on is still free.
        FreePlaces& free = FreeOf(poolIndex);
        while (!free.empty())
        {
            const std::uint32_t place = free.front();
            // The heap is checked against the copy's real state, as an entry may be stale or
            // doubled. If place 0 is taken and switched on, the next take finds it active, drops
            // it and goes on to place 1.
            if (Engine::SceneObject* object = place < list.size() ? list[place].Get() : nullptr; isFree(object))
                return object;
            std::pop_heap(free.begin(), free.end(), std::greater<>());
            free.pop_back();
        }
        return nullptr;
    }
    // A copy under a switched-off parent is free by the hierarchy without being told: look.
    for (const auto& handle : list)
        if (Engine::SceneObject* object = handle.Get(); isFree(object))
            return object;
    return nullptr;
}

Engine::SceneObject* Pool::TakeFrom(std::vector<Engine::Handle<Engine::SceneObject>>& list,
                                    const Engine::Template* prefab, const PooledObjectSettings& settings, int poolIndex)
{
    if (Engine::SceneObject* object = FirstFree(list, poolIndex, settings.UseActiveOnHierarchy))
    {
        Place(object, settings);
        return object;
    }
    if (!autoSizeIncrement || prefab == nullptr)
        return nullptr;
    // Grows by one copy only when no free one was found; a pool with a fixed size returns null
    // instead.
    Engine::SceneObject* object = AddObject(prefab, list, " e", poolIndex);
    if (object != nullptr)
        Place(object, settings);
    return object;
}

void Pool::Place(Engine::SceneObject* object, const PooledObjectSettings& settings)
{
    // The parent goes first because the local values below are relative to it. With both positions
    // asked for, the local one is set last and wins.
    if (settings.ApplyParrent)
        object->SetParent(settings.Parrent, true);
    if (settings.ApplyPosition)
        object->SetPosition(settings.Position);
    if (settings.ApplyLocalPosition)
        object->SetLocalPosition(settings.LocalPosition);
    if (settings.ApplyEulerRotation)
        object->SetEulerAngles(settings.EulerRotation);
    if (settings.ApplyLocalScale)
        object->SetLocalScale(settings.LocalScale);
    // Activation comes last, so the object is switched on already in its final place.
    object->SetActive(settings.Activate);
}

void Pool::ReturnToPoolEverything(bool resetParent)
{
    Engine::SceneObject* home = objectsContainer.Get();
    // Without a container of its own the pool uses the manager's object, the same default parent
    // SpawnObject gives; home matters only when resetParent is set.
    if (home == nullptr)
        if (PoolManager* manager = PoolManager::Instance())
            home = &manager->Owner();
    auto reset = [&](std::vector<Engine::Handle<Engine::SceneObject>>& list) {
        for (const auto& handle : list)
            if (Engine::SceneObject* object = handle.Get())
            {
                if (resetParent)
                    object->SetParent(home, true);
                // Switching off is what frees the copy: the watcher reports it and its place
                // returns to the heap.
                object->SetActive(false);
            }
    };
    reset(pooledObjects);
    for (auto& list : multiPooledObjects)
        reset(list);
}

void Pool::Clear()
{
    // Reports stop and the free places go before the copies do, so no place is left pointing into
    // an emptied list.
    StopWatching();
    auto destroy = [](std::vector<Engine::Handle<Engine::SceneObject>>& list) {
        for (const auto& handle : list)
            if (Engine::SceneObject* object = handle.Get())
                Engine::Destroy(object);
        list.clear();
    };
    destroy(pooledObjects);
    for (auto& list : multiPooledObjects)
        destroy(list);
    multiPooledObjects.clear();
    OnPoolCleared();
}

// Shares what the locked weights leave of 100 evenly among the unlocked ones, the first ones
// taking the remainder. With one locked at 30 and three unlocked, 70 gives 24, 23 and 23. If all
// are locked nothing changes.
void Pool::RecalculateWeights()
{
    int unlocked = 0;
    int rest = 100;
    for (const auto& prefab : multiPoolPrefabsList)
    {
        if (prefab.isWeightLocked)
            rest -= prefab.weight;
        else
            ++unlocked;
    }
    if (unlocked == 0)
        return;
    int share = rest / unlocked;
    int extra = rest % unlocked;
    for (auto& prefab : multiPoolPrefabsList)
    {
        if (prefab.isWeightLocked)
            continue;
        prefab.weight = share + (extra > 0 ? 1 : 0);
        if (extra > 0)
            --extra;
    }
}

bool Pool::IsAllPrefabsAssigned() const
{
    if (type == PoolType::Single)
        return singlePoolPrefab != nullptr;
    // A multi pool with no templates counts as not assigned.
    if (multiPoolPrefabsList.empty())
        return false;
    for (const auto& prefab : multiPoolPrefabsList)
        if (prefab.prefab == nullptr)
            return false;
    return true;
}

} // namespace Corvane
