#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"

namespace Corvane
{
class Pool;
}
namespace Engine
{
class SceneObject;
}

namespace Lumora
{

enum class WatchMovieItemType : std::int32_t
{
    Cola = 0,
    PopCorn = 1,
    Glass = 2,
};

// The colas, popcorn buckets and 3D glasses customers carry to the shows: one small pool per
// kind, made on the first request of that kind. Items are never destroyed.
class WatchMovieItemManager : public Corvane::Singleton<WatchMovieItemManager>
{
public:
    // One pool of one kind's item. Each kind has a pool name of its own, so the three never share
    // objects through the pool registry.
    class ItemPool
    {
    public:
        ItemPool(const std::string& name, const std::string& prefabPath, Engine::SceneObject* container);
        ~ItemPool();
        // An object of the pool, activated.
        Engine::SceneObject* GetPooledObject();
        Corvane::Pool& Pool() { return *pool; }

    private:
        std::unique_ptr<Corvane::Pool> pool;
    };

    WatchMovieItemManager();
    ~WatchMovieItemManager() override;

    // ---- scene fields: template paths of the three items
    std::string _ColaPrefab;
    std::string _PopCornPrefab;
    std::string _GlassPrefab;
    float ShowItemRatio = 0.5f;

    // The item's object, activated; none for a kind outside the three or a missing template.
    Engine::SceneObject* GetItem(WatchMovieItemType type);
    // Back under the manager, inactive, free for the next request.
    void HideItem(Engine::SceneObject* item);

    // The pool of a kind once made (tests).
    ItemPool* PoolOf(WatchMovieItemType type);

    static std::string PoolName(WatchMovieItemType type);
    static void Register();

private:
    std::unique_ptr<ItemPool> _ColaPool;
    std::unique_ptr<ItemPool> _PopCornPool;
    std::unique_ptr<ItemPool> _GlassPool;
};

} // namespace Lumora
