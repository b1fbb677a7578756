/*
 * Creates the pools' objects and owns the pools registered by name. The static methods work on the
 * singleton and return a neutral value when there is none. poolsList owns each pool while
 * poolsDictionary holds plain pointers to the same ones, so adding and removing must keep both in
 * step; a new pool's Initialize calls back into SpawnObject for its copies.
 */
#include "framework/core/pool/PoolManager.h"

#include "engine/core/Log.h"

namespace Corvane
{

Engine::SceneObject* PoolManager::SpawnObject(const Engine::Template* prefab, Engine::SceneObject* parent)
{
    PoolManager* manager = Instance();
    if (manager == nullptr || prefab == nullptr)
        return nullptr;
    // Raised before the copy is made, so AddObject names the first copy with 1. The count is not
    // lowered when copies are destroyed.
    ++manager->spawnedObjectAmount;
    return prefab->CreateInstance(parent != nullptr ? parent : &manager->Owner());
}

int PoolManager::SpawnedObjectsAmount()
{
    PoolManager* manager = Instance();
    return manager != nullptr ? manager->spawnedObjectAmount : 0;
}

Pool* PoolManager::AddPool(const Pool::PoolSettings& settings)
{
    PoolManager* manager = Instance();
    if (manager == nullptr)
        return nullptr;
    if (manager->poolsDictionary.count(settings.name) != 0)
    {
        Engine::Log::Error("[Pool manager] Adding a new pool failed. Name \"{}\" already exists.", settings.name);
        return nullptr;
    }
    manager->poolsList.push_back(std::make_unique<Pool>(settings));
    // The pointer stays valid when poolsList grows, because only the unique_ptr moves and not the
    // pool.
    Pool* pool = manager->poolsList.back().get();
    manager->poolsDictionary[settings.name] = pool;
    pool->Initialize();
    return pool;
}

void PoolManager::DestroyPool(Pool* pool)
{
    PoolManager* manager = Instance();
    if (manager == nullptr || pool == nullptr)
        return;
    pool->Clear();
    auto named = manager->poolsDictionary.find(pool->name);
    // The pool's name is a public field and may have changed since it was added; comparing the
    // pointer keeps another pool's entry from being removed.
    if (named != manager->poolsDictionary.end() && named->second == pool)
        manager->poolsDictionary.erase(named);
    // Frees the pool, so it comes after the last use of pool->name.
    std::erase_if(manager->poolsList, [pool](const std::unique_ptr<Pool>& owned) { return owned.get() == pool; });
}

Pool* PoolManager::GetPoolByName(const std::string& name)
{
    PoolManager* manager = Instance();
    if (manager == nullptr)
        return nullptr;
    auto it = manager->poolsDictionary.find(name);
    return it == manager->poolsDictionary.end() ? nullptr : it->second;
}

bool PoolManager::PoolExists(const std::string& name)
{
    return GetPoolByName(name) != nullptr;
}

bool PoolManager::IsAllPrefabsAssignedAtPool(int poolIndex)
{
    PoolManager* manager = Instance();
    // An index out of range, or no manager, counts as assigned.
    if (manager == nullptr || poolIndex < 0 || poolIndex >= static_cast<int>(manager->poolsList.size()))
        return true;
    return manager->poolsList[static_cast<std::size_t>(poolIndex)]->IsAllPrefabsAssigned();
}

void PoolManager::RecalculateWeightsAtPool(int poolIndex)
{
    PoolManager* manager = Instance();
    if (manager == nullptr || poolIndex < 0 || poolIndex >= static_cast<int>(manager->poolsList.size()))
        return;
    manager->poolsList[static_cast<std::size_t>(poolIndex)]->RecalculateWeights();
}

} // namespace Corvane
