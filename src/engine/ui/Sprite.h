#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/UiDrawList.h"

namespace Engine::UI
{

struct Sprite
{
    std::string name;
    std::string atlas;
    glm::vec2 size{0.0f}; // native size in pixels
    UiTextureRef texture; // White for solid sprites
    UvRect uv;
    Engine::Color tint = Engine::Color::White(); // solid sprites carry their colour here
};

struct SpriteAtlas
{
    std::string name;
    std::map<std::string, Sprite, std::less<>> sprites;
};

// Sprites by name from the loaded atlases. A sprite whose atlas is known but not loaded asks the
// registered atlas loader for it (late binding); the loader hands the atlas back when ready.
class SpriteAtlasRegistry
{
public:
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    using AtlasRequest = std::function<void(const std::string& atlasName, AtlasCallback)>;

    void Add(std::shared_ptr<SpriteAtlas> atlas);
    // Declares that the named sprites live in an atlas that is loaded only when first needed.
    void DeclareLateBound(std::string atlasName, const std::vector<std::string>& spriteNames);
    // One loader at a time; it returns a token for RemoveAtlasRequestHandler.
    int SetAtlasRequestHandler(AtlasRequest handler);
    void RemoveAtlasRequestHandler(int token);

    // nullptr when no loaded atlas has it (a late-bound atlas is requested then, once).
    const Sprite* Find(std::string_view spriteName);
    const SpriteAtlas* Atlas(std::string_view atlasName) const;
    void Clear();

    // Loads a JSON atlas: {"name": ..., "sprites": [{"name", "width", "height", "color": "#RRGGBB"}]}
    // (solid sprites), or with "sheet": a PNG path under the resources and each sprite's "x" and
    // "y" (picture sprites cut from the sheet, which joins the TextureStore); nullptr with a log
    // line when malformed or when the sheet cannot be read.
    static std::shared_ptr<SpriteAtlas> FromJson(std::string_view text, std::string_view origin);

private:
    std::vector<std::shared_ptr<SpriteAtlas>> atlases_;
    std::map<std::string, std::string, std::less<>> lateBound_; // sprite → atlas
    std::map<std::string, bool, std::less<>> requested_;
    AtlasRequest request_;
    int requestToken_ = 0;
};

} // namespace Engine::UI
