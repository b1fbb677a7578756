#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "world/fly/FlyItemType.h"
#include "world/fly/FlyPath.h"

namespace Lumora
{

// One reward icon of the fly pool: hops out from the source, flies to its counter and shrinks,
// then calls its landing back once and hides, which returns it to the pool.
class FlyItem : public Engine::Component
{
public:
    Engine::Handle<Engine::UI::Image> itemImage;
    std::string starSprite;
    std::string cashSprite;
    std::string diamondSprite;
    std::string keyNormalSprite;
    std::string keyRareSprite;
    std::string keyEpicSprite;
    float outRadius = 1.0f;
    float outTimer = 1.0f;
    float flyTimer = 1.0f;

    // Points are local points of the fly rectangle.
    void Init(FlyItemType type, glm::vec2 source, glm::vec2 target, std::function<void()> landed);
    const std::string& SpriteOf(FlyItemType type) const;

protected:
    void OnFrame() override;

private:
    FlyPath path_;
    std::function<void()> landed_;
};

} // namespace Lumora
