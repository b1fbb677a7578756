#pragma once

#include "engine/scene/Object.h"

#include <cstdint>
#include <vector>

namespace Engine
{

// Slots of every live scene object and component of one runtime, so that ids resolve in constant
// time. Slots are reused; serials are not.
class ObjectTable
{
public:
    ObjectTable();

    ObjectId Add(Object* object);
    void Remove(ObjectId id);
    // The object even while its destruction is pending; nullptr once it is freed.
    Object* Find(ObjectId id) const
    {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.serial == id.serial ? slot.object : nullptr;
    }
    std::size_t LiveCount() const { return slots_.size() - 1 - free_.size(); }

private:
    struct Slot
    {
        Object* object = nullptr;
        std::uint32_t serial = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

} // namespace Engine
