#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/core/pool/Pool.h"

namespace Corvane
{

// Instances the copies of every pool, counts them, and keeps the pools added by name.
class PoolManager : public Singleton<PoolManager>
{
public:
    // A copy of the template under parent (or the manager's own object), keeping its local placement.
    static Engine::SceneObject* SpawnObject(const Engine::Template* prefab, Engine::SceneObject* parent);
    static int SpawnedObjectsAmount();

    // A new pool filled at once; none (with an error line) when the name is taken.
    static Pool* AddPool(const Pool::PoolSettings& settings);
    static void DestroyPool(Pool* pool);
    static Pool* GetPoolByName(const std::string& name);
    static bool PoolExists(const std::string& name);
    static bool IsAllPrefabsAssignedAtPool(int poolIndex);
    static void RecalculateWeightsAtPool(int poolIndex);

    std::vector<std::unique_ptr<Pool>> poolsList;
    std::map<std::string, Pool*> poolsDictionary;
    int spawnedObjectAmount = 0;
};

} // namespace Corvane
