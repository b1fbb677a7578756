/*
 * Gives each object an id made of a table slot and a serial, and turns ids back into pointers.
 * Construction registers the object with the current runtime's table and destruction frees the
 * slot. ResolveObject adds the check that destruction has not been requested.
 */
#include "engine/scene/Object.h"

#include "engine/app/Runtime.h"
#include "engine/scene/ObjectTable.h"

#include <atomic>

namespace Engine
{
namespace
{
// Process-wide, so an id from a runtime that has ended never resolves in a later one.
std::atomic<std::uint32_t> g_nextSerial{1};
} // namespace

ObjectTable::ObjectTable()
{
    slots_.emplace_back(); // index 0 is "none"
}

ObjectId ObjectTable::Add(Object* object)
{
    std::uint32_t index = 0;
    if (!free_.empty())
    {
        index = free_.back();
        free_.pop_back();
    }
    else
    {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    std::uint32_t serial = g_nextSerial.fetch_add(1, std::memory_order_relaxed);
    // An empty slot has serial 0, so 0 is skipped when the 32-bit counter wraps.
    if (serial == 0) serial = g_nextSerial.fetch_add(1, std::memory_order_relaxed);
    slots_[index] = {object, serial};
    return {index, serial};
}

void ObjectTable::Remove(ObjectId id)
{
    // A stale id must stop here: freeing its index twice would let two later objects share one
    // slot.
    if (Find(id) == nullptr) return;
    slots_[id.index] = {};
    free_.push_back(id.index);
}

Object::Object()
{
    if (Runtime* runtime = Runtime::Current()) id_ = runtime->Objects().Add(this);
}

Object::~Object()
{
    if (Runtime* runtime = Runtime::Current()) runtime->Objects().Remove(id_);
}

Object* ResolveObject(ObjectId id)
{
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return nullptr;
    Object* object = runtime->Objects().Find(id);
    return object != nullptr && object->IsAlive() ? object : nullptr;
}

} // namespace Engine
