#pragma once

#include <cstdint>

namespace Engine
{

// Identifies one scene object or component for the whole run. The serial is never reused, so an
// id kept after its object is gone can never name a newer object in the same slot.
struct ObjectId
{
    std::uint32_t index = 0;  // slot in the object table; 0 is "none"
    std::uint32_t serial = 0; // unique per created object

    bool IsNone() const { return index == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class ObjectTable;

// Base of everything a Handle can point at (scene objects and components).
class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }
    // False from the moment destruction is requested; the memory stays valid until the end of
    // the frame so that code already holding a raw pointer in this frame does not crash.
    bool IsAlive() const { return !destroyRequested_; }

protected:
    Object();

private:
    friend class ObjectTable;
    friend class SceneObject;
    friend class Component;
    friend class FrameLoop;
    friend void Destroy(class SceneObject* object);
    friend void Destroy(class Component* component);

    ObjectId id_;
    bool destroyRequested_ = false;
};

// Resolves an id to a live object of the current runtime, or nullptr.
Object* ResolveObject(ObjectId id);

} // namespace Engine
