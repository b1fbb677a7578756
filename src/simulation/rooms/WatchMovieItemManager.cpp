/*
 * Supplies the items that customers carry at a show, with one pool per item type, and takes them
 * back. GetItem builds a type's pool on its first request, under this manager's own object, from
 * the prefab path registered as a field. HideItem is the way back: it moves the item under the
 * manager again and switches it off instead of destroying it.
 */
#include "simulation/rooms/WatchMovieItemManager.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/pool/Pool.h"

namespace Lumora
{

WatchMovieItemManager::ItemPool::ItemPool(const std::string& name, const std::string& prefabPath,
                                          Engine::SceneObject* container)
{
    Corvane::PoolSettings settings;
    settings.name = name;
    settings.type = Corvane::Pool::PoolType::Single;
    settings.singlePoolPrefab = Engine::Resources::LoadTemplate(prefabPath);
    settings.size = 1;
    settings.autoSizeIncrement = true;
    settings.objectsContainer = container;
    pool = std::make_unique<Corvane::Pool>(settings);
}

// Defined here because destroying the unique_ptr needs the complete Pool type, which this file
// includes.
WatchMovieItemManager::ItemPool::~ItemPool() = default;

Engine::SceneObject* WatchMovieItemManager::ItemPool::GetPooledObject()
{
    // A prefab that could not be loaded leaves the pool in place without a template, and the
    // request answers null before the pool is asked.
    if (pool->singlePoolPrefab == nullptr)
        return nullptr;
    return pool->GetPooledObject(true);
}

WatchMovieItemManager::WatchMovieItemManager() = default;
WatchMovieItemManager::~WatchMovieItemManager() = default;

std::string WatchMovieItemManager::PoolName(WatchMovieItemType type)
{
    switch (type)
    {
    case WatchMovieItemType::Cola: return "FoodPool_Cola";
    case WatchMovieItemType::PopCorn: return "FoodPool_PopCorn";
    case WatchMovieItemType::Glass: return "FoodPool_Glass";
    }
    return {};
}

// Null until GetItem has been called for the type, since this lookup creates nothing.
WatchMovieItemManager::ItemPool* WatchMovieItemManager::PoolOf(WatchMovieItemType type)
{
    switch (type)
    {
    case WatchMovieItemType::Cola: return _ColaPool.get();
    case WatchMovieItemType::PopCorn: return _PopCornPool.get();
    case WatchMovieItemType::Glass: return _GlassPool.get();
    }
    return nullptr;
}

Engine::SceneObject* WatchMovieItemManager::GetItem(WatchMovieItemType type)
{
    // Points at the member itself, so the pool created below lands in the right one. A value
    // outside the enum leaves it null and yields no item.
    std::unique_ptr<ItemPool>* slot = nullptr;
    const std::string* prefab = nullptr;
    switch (type)
    {
    case WatchMovieItemType::Cola: slot = &_ColaPool; prefab = &_ColaPrefab; break;
    case WatchMovieItemType::PopCorn: slot = &_PopCornPool; prefab = &_PopCornPrefab; break;
    case WatchMovieItemType::Glass: slot = &_GlassPool; prefab = &_GlassPrefab; break;
    }
    if (slot == nullptr)
        return nullptr;
    // The path is read only at this moment, so changing the field later does not affect an
    // existing pool. A missing template is not loaded again; each later request just logs the
    // warning.
    if (*slot == nullptr)
        *slot = std::make_unique<ItemPool>(PoolName(type), *prefab, &Owner());
    Engine::SceneObject* item = (*slot)->GetPooledObject();
    if (item == nullptr)
        Engine::Log::Warning("WatchMovieItemManager: no template for item {} at \"{}\"", static_cast<int>(type), *prefab);
    return item;
}

void WatchMovieItemManager::HideItem(Engine::SceneObject* item)
{
    if (item == nullptr)
        return;
    // Taken off the customer's anchor first, so the item no longer moves or disappears with that
    // customer.
    item->SetParent(&Owner());
    item->SetActive(false);
}

void WatchMovieItemManager::Register()
{
    if (Engine::ComponentRegistry::Find("WatchMovieItemManager") != nullptr)
        return;
    Engine::ComponentRegistry::Register<WatchMovieItemManager>("WatchMovieItemManager")
        .Field("_ColaPrefab", &WatchMovieItemManager::_ColaPrefab)
        .Field("_PopCornPrefab", &WatchMovieItemManager::_PopCornPrefab)
        .Field("_GlassPrefab", &WatchMovieItemManager::_GlassPrefab)
        .Field("ShowItemRatio", &WatchMovieItemManager::ShowItemRatio);
}

} // namespace Lumora
