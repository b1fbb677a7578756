/*
 * Keeps images under ids counted up from 1, each with a version that tells a back end when its own
 * copy is out of date.
 */
#include "engine/render/TextureStore.h"

#include "engine/core/Log.h"

namespace Engine
{

TextureStore& TextureStore::Shared()
{
    static TextureStore store;
    return store;
}

std::uint32_t TextureStore::Add(Image image)
{
    const std::uint32_t id = nextId_++;
    entries_[id] = Entry{std::move(image), 1};
    return id;
}

void TextureStore::Replace(std::uint32_t id, Image image)
{
    const auto found = entries_.find(id);
    if (found == entries_.end())
    {
        Log::Warning("Texture {} does not exist and cannot be replaced", id);
        return;
    }
    found->second.image = std::move(image);
    // The id stays the same, so the version is the only sign that the picture changed.
    ++found->second.version;
}

void TextureStore::Remove(std::uint32_t id)
{
    entries_.erase(id);
}

const Image* TextureStore::Find(std::uint32_t id) const
{
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second.image;
}

// Answers 0 for a missing texture, which differs from the 1 a new entry starts at.
std::uint32_t TextureStore::VersionOf(std::uint32_t id) const
{
    const auto found = entries_.find(id);
    return found == entries_.end() ? 0 : found->second.version;
}

} // namespace Engine
