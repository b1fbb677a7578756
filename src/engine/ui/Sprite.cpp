/*
 * Finds sprites by name in loaded atlases and builds atlases from JSON, with or without a picture
 * sheet. When no loaded atlas has a sprite, Find looks up the atlas declared for it, asks the
 * request handler once and searches again, as the handler may answer during the call. Add receives
 * the answer and clears the request mark. Find and Atlas return plain pointers into atlases the
 * registry shares, so replacing or clearing an atlas ends their validity unless someone else still
 * holds it.
 */
#include "engine/ui/Sprite.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#ifdef LUMORA_HAS_STB
#include <stb_image.h>
#endif

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureStore.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RichText.h"

namespace Engine::UI
{

// Replaces a loaded atlas of the same name and puts the new one last, where Find looks first. Null
// is ignored, so a loader that answers with null leaves its request mark set and is not asked
// again for that atlas.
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
    // A sprite declared twice belongs to the atlas named last.
    for (const auto& sprite : spriteNames)
        lateBound_[sprite] = atlasName;
}

int SpriteAtlasRegistry::SetAtlasRequestHandler(AtlasRequest handler)
{
    request_ = std::move(handler);
    return ++requestToken_;
}

// A token from an earlier handler no longer matches, so its owner cannot remove the handler that
// took its place.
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
    // The mark is looked at only when a handler is set; a sprite sought before that is still
    // requested once one arrives.
    if (late != lateBound_.end() && request_ && !requested_[late->second])
    {
        // Marked before the call because the handler may deliver at once: Add then erases the
        // mark, which would otherwise be set again afterwards. The callback holds a plain this, so
        // the registry must outlive pending loads.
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

// The handler and its token survive, and an answer still under way can add its atlas afterwards.
void SpriteAtlasRegistry::Clear()
{
    atlases_.clear();
    lateBound_.clear();
    requested_.clear();
}

namespace
{

struct SheetTexture
{
    std::uint32_t id = 0;
    float width = 0.0f;
    float height = 0.0f;
};

std::optional<SheetTexture> LoadSheet(const std::string& path, std::string_view origin)
{
    for (const auto& part : std::filesystem::path(path))
        if (part == "..")
        {
            Log::Error("Sprite atlas {}: the sheet {} lies outside the game's data", origin, path);
            return std::nullopt;
        }
#ifdef LUMORA_HAS_STB
    const std::optional<std::string> bytes = Files::ReadAll(Resources::Root() / path);
    int width = 0, height = 0, channels = 0;
    stbi_uc* decoded = bytes ? stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                                     static_cast<int>(bytes->size()), &width, &height, &channels, 4)
                             : nullptr;
    if (decoded == nullptr)
    {
        Log::Error("Sprite atlas {}: the sheet {} cannot be read as PNG", origin, path);
        return std::nullopt;
    }
    Image image;
    image.width = width;
    image.height = height;
    // Four channels were requested, so each pixel takes four bytes whatever the file held.
    // Widening the width first keeps the product out of int range limits, and the copy must be
    // made before the decoder's buffer is freed.
    image.pixels.assign(decoded, decoded + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(decoded);
    return SheetTexture{TextureStore::Shared().Add(std::move(image)), static_cast<float>(width), static_cast<float>(height)};
#else
    Log::Error("Sprite atlas {}: this build reads no PNG sheets ({})", origin, path);
    return std::nullopt;
#endif
}

} // namespace

// All or nothing: a sprite without a name, or one outside its sheet, makes the whole atlas fail.
// Of two sprites with the same name the later one stays.
std::shared_ptr<SpriteAtlas> SpriteAtlasRegistry::FromJson(std::string_view text, std::string_view origin)
{
    // Parsing without exceptions; malformed text yields a discarded value, which the next check
    // catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("name") || !doc["name"].is_string() ||
        !doc.contains("sprites") || !doc["sprites"].is_array())
    {
        Log::Error("Sprite atlas {}: expected an object with \"name\" and a \"sprites\" array", origin);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = doc["name"].get<std::string>();
    std::optional<SheetTexture> sheet;
    if (doc.contains("sheet"))
    {
        sheet = doc["sheet"].is_string() ? LoadSheet(doc["sheet"].get<std::string>(), origin) : std::nullopt;
        if (!sheet)
            return nullptr;
    }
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
        // A missing or unreadable colour leaves the white tint.
        if (entry.contains("color") && entry["color"].is_string() && ParseColor(entry["color"].get<std::string>(), color))
            sprite.tint = color;
        if (sheet)
        {
            const float x = entry.value("x", 0.0f);
            const float y = entry.value("y", 0.0f);
            if (x < 0.0f || y < 0.0f || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f ||
                x + sprite.size.x > sheet->width || y + sprite.size.y > sheet->height)
            {
                Log::Error("Sprite atlas {}: sprite {} lies outside its sheet", origin, sprite.name);
                return nullptr;
            }
            sprite.texture = {UiTextureKind::Texture, sheet->id};
            // Pixels become fractions of the sheet: in a sheet of 256 by 128, a 32 by 32 sprite at
            // x 64, y 0 gets 0.25, 0, 0.375, 0.25.
            sprite.uv = {x / sheet->width, y / sheet->height, (x + sprite.size.x) / sheet->width,
                         (y + sprite.size.y) / sheet->height};
        }
        atlas->sprites[sprite.name] = sprite;
    }
    return atlas;
}

} // namespace Engine::UI
