#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lumora
{

// Entries by 32-bit id, enumerated in the order they were added. Entries are only ever added,
// as the districts and facilities of a run are.
template <typename T>
class OrderedMap
{
public:
    using Entry = std::pair<std::int32_t, T>;

    explicit OrderedMap(std::size_t capacity = 0)
    {
        entries_.reserve(capacity);
        index_.reserve(capacity);
    }

    // False (nothing changed) when the id is there already.
    bool TryAdd(std::int32_t id, T value)
    {
        if (index_.contains(id))
            return false;
        index_.emplace(id, entries_.size());
        entries_.emplace_back(id, std::move(value));
        return true;
    }
    bool Contains(std::int32_t id) const { return index_.contains(id); }
    // nullptr when absent.
    const T* Find(std::int32_t id) const
    {
        auto found = index_.find(id);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    T* Find(std::int32_t id)
    {
        auto found = index_.find(id);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::int32_t, std::size_t> index_;
};

} // namespace Lumora
