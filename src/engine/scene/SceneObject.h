#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{

class Scene;
class SceneObject;

// Told when an object's own active flag goes off: a pool learns so which of its objects are free
// without looking at all of them.
class ActiveSelfWatcher
{
public:
    virtual void OnActiveSelfOff(SceneObject& object, std::uint32_t tag) = 0;

protected:
    ~ActiveSelfWatcher() = default;
};

// A node of a scene: a name, a layer, an active flag, a transform, children in sibling order and
// components. Objects are owned by their scene; keep Handle<SceneObject> across frames, raw
// pointers only within one.
class SceneObject final : public Object
{
public:
    // A new root object in the active scene, or a child of parent (in the parent's scene).
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // Active flags: the object's own and the effective one (it and every ancestor active).
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // One watcher at most; none stops the watching. The tag is handed back with each call.
    void WatchActiveSelf(ActiveSelfWatcher* watcher, std::uint32_t tag = 0)
    {
        activeSelfWatcher_ = watcher;
        activeSelfWatcherTag_ = tag;
    }

    Scene* OwnerScene() const { return scene_; }
    // Survives later single-scene loads; only a root object can be kept.
    void KeepAcrossScenes();

    // ---- hierarchy
    SceneObject* Parent() const { return parent_; }
    SceneObject* Root();
    // keepWorldPlacement keeps the world position, rotation and (as far as possible) scale.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    const std::vector<SceneObject*>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const
    {
        return index < children_.size() ? children_[index] : nullptr;
    }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a descendant by a path of names joined by '/' ("Body/Door").
    // Objects being destroyed are skipped.
    SceneObject* FindChild(std::string_view nameOrPath) const;
    bool IsDescendantOf(const SceneObject* ancestor) const;

    // ---- transform (local values are relative to the parent; the others are world values)
    const Transform& Local() const { return local_; }
    // Asks the memory for what a position or rotation write touches, without waiting for it.
    void PrefetchTransform() const { __builtin_prefetch(&parent_, 1); }
    glm::vec3 LocalPosition() const { return local_.position; }
    void SetLocalPosition(const glm::vec3& position);
    glm::quat LocalRotation() const { return local_.rotation; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 LocalEulerAngles() const { return Euler::FromQuat(local_.rotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Euler::ToQuat(degrees)); }
    glm::vec3 LocalScale() const { return local_.scale; }
    void SetLocalScale(const glm::vec3& scale);
    void SetLocal(const Transform& local);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const { return Euler::FromQuat(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler::ToQuat(degrees)); }
    // The world scale, exact only without rotated non-uniform scaling above.
    glm::vec3 LossyScale() const;

    const glm::mat4& LocalToWorld() const;
    const glm::mat4& WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;
    glm::vec3 Forward() const { return TransformDirection({0.0f, 0.0f, 1.0f}); }
    glm::vec3 Right() const { return TransformDirection({1.0f, 0.0f, 0.0f}); }
    glm::vec3 Up() const { return TransformDirection({0.0f, 1.0f, 0.0f}); }

    // ---- components
    // Adds a component; when the object is active it is awoken and enabled at once, and starts
    // at the beginning of the next frame.
    template <typename T, typename... Args> T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a component type");
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Adds an already constructed component (the component registry uses this).
    Component* Attach(std::unique_ptr<Component> component);

    template <typename T> T* GetComponent() const
    {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && found->IsAlive())
                return found;
        return nullptr;
    }
    template <typename T> void GetComponents(std::vector<T*>& out) const
    {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && found->IsAlive())
                out.push_back(found);
    }
    // This object first, then its descendants depth first in sibling order.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (SceneObject* child : children_)
            if (child->IsAlive())
                if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents<T>(out);
        for (SceneObject* child : children_)
            if (child->IsAlive()) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    // This object first, then its ancestors.
    template <typename T> T* GetComponentInParent() const
    {
        for (const SceneObject* at = this; at != nullptr; at = at->parent_)
            if (auto* found = at->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class FrameLoop;
    friend class TemplateInstancer;
    friend void Destroy(SceneObject* object);

    SceneObject(std::string name, Scene* scene);

    void RefreshActiveInHierarchy();
    void MarkWorldDirty() const;
    void MoveToScene(Scene* scene);
    void RequestDestroyTree();
    void DetachFromParentOrScene();
    bool ParentActive() const { return parent_ == nullptr || parent_->activeInHierarchy_; }

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // Held inactive for lifecycle purposes while a template or scene is being built, so that
    // every field is set before the first OnCreate.
    bool building_ = false;
    Scene* scene_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    void RebuildWorld() const;
    bool WorldIsIdentity() const
    {
        if (worldDirty_) RebuildWorld();
        return worldIsIdentity_;
    }

    // What writing a position or rotation reads and writes shares one line of memory: a frame
    // that moves thousands of objects waits for one line of each.
    alignas(64) SceneObject* parent_ = nullptr;
    Transform local_;
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
    mutable bool worldIsIdentity_ = true;
    // The world values are rebuilt on the first read after a change anywhere above, so many
    // writes in one frame cost one rebuild; the inverse only when a child asks for it.
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::mat4 worldToLocal_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};

    ActiveSelfWatcher* activeSelfWatcher_ = nullptr;
    std::uint32_t activeSelfWatcherTag_ = 0;
};

// Destruction is requested at once (handles answer gone, updates stop) and carried out at the end
// of the frame: OnDisabled and OnDestroyed run then and the memory is freed. Destroying an object
// destroys its whole subtree.
void Destroy(SceneObject* object);
void Destroy(Component* component);

template <typename T> T* Component::GetComponent() const
{
    return owner_->GetComponent<T>();
}

} // namespace Engine
