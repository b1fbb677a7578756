/*
 * Keeps the tree of scene objects: their active state, parents, components, destruction and
 * placement. Changes made on one object flow down to its children, with each level stopping early
 * where nothing would change. World matrices are cached; setters only mark them dirty, and the
 * next read rebuilds them from the parent down. Destruction marks a whole subtree at once and
 * leaves the freeing to the frame loop. Lifecycle callbacks can run inside several of these
 * methods and call back into the object, so state is updated before they run.
 */
#include "engine/scene/SceneObject.h"

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
namespace
{
// Null when no runtime is current; destruction then still marks objects but queues nothing.
FrameLoop* CurrentLoop()
{
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? &runtime->Loop() : nullptr;
}
} // namespace

SceneObject::SceneObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

// A parent owns its children through raw pointers, so deleting one object frees its whole subtree.
SceneObject::~SceneObject()
{
    for (SceneObject* child : children_)
        delete child;
    children_.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent)
{
    if (Runtime::Current() == nullptr) throw std::logic_error("SceneObject::Create needs a running engine");
    Scene* scene = parent != nullptr ? parent->scene_ : &SceneManager::ActiveScene();
    auto* object = new SceneObject(std::move(name), scene);
    if (parent != nullptr)
    {
        object->parent_ = parent;
        parent->children_.push_back(object);
        // A child created under a dying parent is born dying. It is not queued itself, because it
        // is freed together with the parent.
        if (!parent->IsAlive()) object->destroyRequested_ = true;
    }
    else
        scene->roots_.push_back(object);
    // Comes after the linking, since the result depends on the parent.
    object->RefreshActiveInHierarchy();
    return object;
}

void SceneObject::SetLayer(int layer)
{
    layer_ = std::clamp(layer, 0, 31);
}

// The refresh runs callbacks that may switch the object on again. The state is therefore compared
// once more before the watcher is told, so it hears nothing of an off that has already been
// undone.
void SceneObject::SetActive(bool active)
{
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    // Told after the switch, so that the watcher sees the object as it now is.
    if (!active && activeSelf_ == active && activeSelfWatcher_ != nullptr)
        activeSelfWatcher_->OnActiveSelfOff(*this, activeSelfWatcherTag_);
}

void SceneObject::RefreshActiveInHierarchy()
{
    // An object still being built counts as inactive, and so do its children. If the result is
    // unchanged the subtree is left alone: a child that is switched off itself gets no callbacks
    // when its parent goes off.
    const bool now = activeSelf_ && !building_ && ParentActive();
    if (now == activeInHierarchy_) return;
    // Set before any callback, so that a nested call compares against the new state. The loops go
    // by index because callbacks may add components or children.
    activeInHierarchy_ = now;
    // Callbacks may switch this object again; each loop stops as soon as the state it serves is
    // no longer the current one, and the inner switch has already done the rest.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i)
    {
        Component& component = *components_[i];
        if (now)
            Lifecycle::ObjectActivated(component);
        else
            Lifecycle::ObjectDeactivated(component);
    }
    for (std::size_t i = 0; i < children_.size() && activeInHierarchy_ == now; ++i)
        children_[i]->RefreshActiveInHierarchy();
}

void SceneObject::KeepAcrossScenes()
{
    if (parent_ != nullptr)
    {
        Log::Warning("KeepAcrossScenes: '{}' is not a root object", name_);
        return;
    }
    SceneManager::MoveToSurvivors(this);
}

SceneObject* SceneObject::Root()
{
    SceneObject* at = this;
    while (at->parent_ != nullptr)
        at = at->parent_;
    return at;
}

// An object is not its own descendant, which is why SetParent tests that case separately.
bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const
{
    for (const SceneObject* at = parent_; at != nullptr; at = at->parent_)
        if (at == ancestor) return true;
    return false;
}

// Takes the object out of the one list that holds it: the parent's children, or the scene's roots
// when it has no parent. The scene pointer is left as it is, and the caller must link the object
// into a new list.
void SceneObject::DetachFromParentOrScene()
{
    std::vector<SceneObject*>* siblings = nullptr;
    if (parent_ != nullptr)
        siblings = &parent_->children_;
    else if (scene_ != nullptr)
        siblings = &scene_->roots_;
    if (siblings != nullptr)
        siblings->erase(std::remove(siblings->begin(), siblings->end(), this), siblings->end());
    parent_ = nullptr;
}

// Only rewrites the scene pointers of the subtree. Root lists are the caller's task, as children
// are not listed in the scene.
void SceneObject::MoveToScene(Scene* scene)
{
    scene_ = scene;
    for (SceneObject* child : children_)
        child->MoveToScene(scene);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement)
{
    if (parent == parent_) return;
    // A cycle would make the walks up the parent chain, such as Root, run for ever.
    if (parent == this || (parent != nullptr && parent->IsDescendantOf(this)))
    {
        Log::Error("SetParent: '{}' cannot be put under itself or its own child", name_);
        return;
    }
    // Read before relinking, because all three are computed through the current parent.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    Scene* scene = parent != nullptr ? parent->scene_ : scene_;
    DetachFromParentOrScene();
    parent_ = parent;
    if (parent != nullptr)
        parent->children_.push_back(this);
    else if (scene != nullptr)
        scene->roots_.push_back(this);
    if (scene != scene_) MoveToScene(scene);
    // The new parent will be freed with its children, so the moved subtree has to be marked as
    // dying too.
    if (parent != nullptr && !parent->IsAlive() && IsAlive()) RequestDestroyTree();
    MarkWorldDirty();

    if (keepWorldPlacement)
    {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Local scale is world scale divided by the parent's, per axis: 6 under a parent of 2
        // becomes 3. An axis where the parent's scale is 0 is not divided and takes the world
        // value.
        const glm::vec3 parentScale = parent != nullptr ? parent->LossyScale() : glm::vec3(1.0f);
        glm::vec3 scale = worldScale;
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0.0f) scale[axis] = worldScale[axis] / parentScale[axis];
        SetLocalScale(scale);
    }
    // Done last, so that callbacks see the new parent and the final placement.
    RefreshActiveInHierarchy();
}

int SceneObject::SiblingIndex() const
{
    const std::vector<SceneObject*>* siblings =
        parent_ != nullptr ? &parent_->children_ : (scene_ != nullptr ? &scene_->roots_ : nullptr);
    if (siblings == nullptr) return 0;
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

// The index counts positions after the object has been taken out: in A, B, C, moving A to 1 gives
// B, A, C. Values outside the list are clamped to its ends.
void SceneObject::SetSiblingIndex(int index)
{
    std::vector<SceneObject*>* siblings =
        parent_ != nullptr ? &parent_->children_ : (scene_ != nullptr ? &scene_->roots_ : nullptr);
    if (siblings == nullptr || siblings->empty()) return;
    siblings->erase(std::remove(siblings->begin(), siblings->end(), this), siblings->end());
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings->size())));
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(at), this);
}

void SceneObject::SetAsLastSibling()
{
    // Far beyond any real list, so the clamp puts the object at the end.
    SetSiblingIndex(1 << 30);
}

// Follows a path such as "Arm/Hand" one level per segment; empty segments are skipped, so
// "Arm//Hand/" finds the same object. Each level takes the first living child with the name and
// never goes back to try a second one. Inactive children are found as well. A path without any
// name gives null, not the object itself.
SceneObject* SceneObject::FindChild(std::string_view nameOrPath) const
{
    const SceneObject* at = this;
    while (!nameOrPath.empty())
    {
        const std::size_t slash = nameOrPath.find('/');
        const std::string_view segment = nameOrPath.substr(0, slash);
        nameOrPath = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
        if (segment.empty()) continue;
        const SceneObject* next = nullptr;
        for (const SceneObject* child : at->children_)
            if (child->IsAlive() && child->name_ == segment)
            {
                next = child;
                break;
            }
        if (next == nullptr) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<SceneObject*>(at);
}

Component* SceneObject::Attach(std::unique_ptr<Component> component)
{
    if (component == nullptr) return nullptr;
    component->owner_ = this;
    if (!IsAlive()) component->destroyRequested_ = true;
    Component* raw = component.get();
    // The object takes ownership before activation, so callbacks already find the component in its
    // list.
    components_.push_back(std::move(component));
    if (activeInHierarchy_) Lifecycle::ObjectActivated(*raw);
    return raw;
}

// Marks the subtree and takes its components out of the frame phases, but queues nothing. Destroy
// queues only the top object, whose deletion frees the rest.
void SceneObject::RequestDestroyTree()
{
    destroyRequested_ = true;
    // A watcher may be gone before the object's memory: an object on its way out tells no one.
    activeSelfWatcher_ = nullptr;
    FrameLoop* loop = CurrentLoop();
    for (auto& component : components_)
    {
        component->destroyRequested_ = true;
        if (loop != nullptr) loop->LeavePhases(component.get());
    }
    for (SceneObject* child : children_)
        child->RequestDestroyTree();
}

void Destroy(SceneObject* object)
{
    // A second request is ignored, which also covers an object whose ancestor was destroyed first.
    if (object == nullptr || !object->IsAlive()) return;
    object->RequestDestroyTree();
    if (FrameLoop* loop = CurrentLoop()) loop->QueueDestroy(object);
}

void Destroy(Component* component)
{
    if (component == nullptr || !component->IsAlive()) return;
    component->destroyRequested_ = true;
    if (FrameLoop* loop = CurrentLoop())
    {
        loop->LeavePhases(component);
        loop->QueueDestroy(component);
    }
}

// ---- transform

void SceneObject::MarkWorldDirty() const
{
    // Relies on the rule that everything below a dirty object is dirty too. Rebuilding keeps it,
    // because a child brings its parent up to date first. Repeated moves between two reads thus
    // cost one walk of the subtree.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (const SceneObject* child : children_)
        child->MarkWorldDirty();
}

void SceneObject::SetLocalPosition(const glm::vec3& position)
{
    local_.position = position;
    MarkWorldDirty();
}

void SceneObject::SetLocalRotation(const glm::quat& rotation)
{
    // Normalized on entry, since the length error of rotations would otherwise grow through the
    // products down the tree.
    local_.rotation = glm::normalize(rotation);
    MarkWorldDirty();
}

void SceneObject::SetLocalScale(const glm::vec3& scale)
{
    local_.scale = scale;
    MarkWorldDirty();
}

void SceneObject::SetLocal(const Transform& local)
{
    local_ = local;
    local_.rotation = glm::normalize(local_.rotation);
    MarkWorldDirty();
}

void SceneObject::RebuildWorld() const
{
    const glm::mat4 local = local_.ToMatrix();
    // Most objects of a scene hang under parents that stay at the origin: no product then.
    if (parent_ == nullptr || parent_->WorldIsIdentity())
    {
        localToWorld_ = local;
        worldRotation_ = local_.rotation;
    }
    else
    {
        localToWorld_ = parent_->LocalToWorld() * local;
        // Reads the parent's cached rotation directly, which is current only because LocalToWorld
        // on the line before has refreshed the parent.
        worldRotation_ = glm::normalize(parent_->worldRotation_ * local_.rotation);
    }
    // An exact comparison: a matrix that is only nearly the identity just takes the slower path.
    worldIsIdentity_ = localToWorld_ == glm::mat4(1.0f);
    worldDirty_ = false;
    // The inverse is worked out only when WorldToLocal asks for it, so objects that are merely
    // moved and drawn never pay for it.
    inverseDirty_ = true;
}

const glm::mat4& SceneObject::LocalToWorld() const
{
    if (worldDirty_) RebuildWorld();
    return localToWorld_;
}

const glm::mat4& SceneObject::WorldToLocal() const
{
    if (worldDirty_) RebuildWorld();
    if (inverseDirty_)
    {
        worldToLocal_ = worldIsIdentity_ ? glm::mat4(1.0f) : glm::inverse(localToWorld_);
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

glm::vec3 SceneObject::Position() const
{
    // Under an origin parent the world position is the local one: a walker read every frame
    // costs no matrix then.
    if (parent_ == nullptr || parent_->WorldIsIdentity())
        return local_.position;
    // The fourth column of the matrix holds the translation.
    return glm::vec3(LocalToWorld()[3]);
}

// The world position is taken into the parent's space first: with an unrotated parent at x = 10
// and scale 2, world x = 16 becomes local x = 3.
void SceneObject::SetPosition(const glm::vec3& position)
{
    if (parent_ == nullptr || parent_->WorldIsIdentity())
        SetLocalPosition(position);
    else
        SetLocalPosition(parent_->InverseTransformPoint(position));
}

glm::quat SceneObject::Rotation() const
{
    if (parent_ == nullptr || parent_->WorldIsIdentity())
        return local_.rotation;
    if (worldDirty_) RebuildWorld();
    // Built as a product of quaternions and not taken from the matrix, so scale does not disturb
    // it.
    return worldRotation_;
}

// Removes the parent's rotation from the left: under a parent turned 30 degrees, a world turn of
// 90 about the same axis is stored as 60.
void SceneObject::SetRotation(const glm::quat& rotation)
{
    if (parent_ == nullptr || parent_->WorldIsIdentity())
        SetLocalRotation(rotation);
    else
        SetLocalRotation(glm::inverse(parent_->Rotation()) * rotation);
}

// Multiplies the scales axis by axis up to the root and ignores rotation. With a rotated child
// under an unevenly scaled parent, the matrix holds a shear that this value cannot express.
glm::vec3 SceneObject::LossyScale() const
{
    return parent_ != nullptr ? parent_->LossyScale() * local_.scale : local_.scale;
}

glm::vec3 SceneObject::TransformPoint(const glm::vec3& localPoint) const
{
    // The 1 in the fourth component lets the translation take part.
    return glm::vec3(LocalToWorld() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 SceneObject::InverseTransformPoint(const glm::vec3& worldPoint) const
{
    return glm::vec3(WorldToLocal() * glm::vec4(worldPoint, 1.0f));
}

// Directions use the rotation alone, so neither position nor scale affects them and their length
// is kept.
glm::vec3 SceneObject::TransformDirection(const glm::vec3& localDirection) const
{
    return Rotation() * localDirection;
}

glm::vec3 SceneObject::InverseTransformDirection(const glm::vec3& worldDirection) const
{
    return glm::inverse(Rotation()) * worldDirection;
}

} // namespace Engine
