#pragma once

#include "engine/scene/Object.h"

#include <type_traits>

namespace Engine
{

// A weak reference to a scene object or component. It answers nullptr once its target has been
// destroyed (from the moment Destroy is called, not only at the end of the frame), so a gone
// target is detected instead of dereferenced.
template <typename T> class Handle
{
    static_assert(std::is_base_of_v<Object, T>, "Handle<T> needs a scene object or component type");

public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target != nullptr ? target->Id() : ObjectId{}) {}

    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : id_(other.Id())
    {
    }

    T* Get() const { return static_cast<T*>(ResolveObject(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsGone() const { return Get() == nullptr; }

    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

private:
    ObjectId id_;
};

} // namespace Engine
