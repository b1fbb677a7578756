#include "engine/ui/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"

namespace Engine::UI
{

void SpriteAtlasRegistry::Add(std::shared_ptr<SpriteAtlas> atlas)
{
    if (!atlas)
        return;
    std::erase_if(atlases_, [&](const auto& a) { return a->name == atlas->name; });
    requested_.erase(atlas->name);
    atlases_.push_back(std::move(atlas));
}

void SpriteAtlasRegistry::DeclareLateBound(std::string atlasName, const std::vector<std::string>& spriteNames)
{
    for (const auto& sprite : spriteNames)
        lateBound_[sprite] = atlasName;
}

int SpriteAtlasRegistry::SetAtlasRequestHandler(AtlasRequest handler)
{
    request_ = std::move(handler);
    return ++requestToken_;
}

void SpriteAtlasRegistry::RemoveAtlasRequestHandler(int token)
{
    if (token == requestToken_)
        request_ = nullptr;
}

const Sprite* SpriteAtlasRegistry::Find(std::string_view spriteName)
{
    // Later atlases win, so a reloaded atlas replaces the sprites of the earlier one.
    for (auto it = atlases_.rbegin(); it != atlases_.rend(); ++it)
        if (auto found = (*it)->sprites.find(spriteName); found != (*it)->sprites.end())
            return &found->second;
    auto late = lateBound_.find(spriteName);
    if (late != lateBound_.end() && request_ && !requested_[late->second])
    {
        requested_[late->second] = true;
        request_(late->second, [this](std::shared_ptr<SpriteAtlas> atlas) { Add(std::move(atlas)); });
        for (auto it = atlases_.rbegin(); it != atlases_.rend(); ++it)
            if (auto found = (*it)->sprites.find(spriteName); found != (*it)->sprites.end())
                return &found->second;
    }
    return nullptr;
}

const SpriteAtlas* SpriteAtlasRegistry::Atlas(std::string_view atlasName) const
{
    for (const auto& atlas : atlases_)
        if (atlas->name == atlasName)
            return atlas.get();
    return nullptr;
}

void SpriteAtlasRegistry::Clear()
{
    atlases_.clear();
    lateBound_.clear();
    requested_.clear();
}

std::shared_ptr<SpriteAtlas> SpriteAtlasRegistry::FromJson(std::string_view text, std::string_view origin)
{
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("name") || !doc["name"].is_string() ||
        !doc.contains("sprites") || !doc["sprites"].is_array())
    {
        Log::Error("Sprite atlas {}: expected an object with \"name\" and a \"sprites\" array", origin);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = doc["name"].get<std::string>();
    for (const auto& entry : doc["sprites"])
    {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
        {
            Log::Error("Sprite atlas {}: a sprite without a name", origin);
            return nullptr;
        }
        Sprite sprite;
        sprite.name = entry["name"].get<std::string>();
        sprite.atlas = atlas->name;
        sprite.size = {entry.value("width", 0.0f), entry.value("height", 0.0f)};
        Color color;
        if (entry.contains("color") && entry["color"].is_string() && ParseColor(entry["color"].get<std::string>(), color))
            sprite.tint = color;
        atlas->sprites[sprite.name] = sprite;
    }
    return atlas;
}

} // namespace Engine::UI
