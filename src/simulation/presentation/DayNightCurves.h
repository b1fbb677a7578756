#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Color.h"

namespace Engine
{
struct FieldContext;
}

namespace Lumora
{

// A value over a time of day (0 to 1), given by keys and interpolated linearly between them; before
// the first key and after the last the end values hold. No keys read as 0.
class FloatCurve
{
public:
    struct Key
    {
        float time = 0.0f;
        float value = 0.0f;
    };

    FloatCurve() = default;
    explicit FloatCurve(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

    // Reads [[time, value], ...] in any order.
    static bool Read(const nlohmann::ordered_json& value, FloatCurve& out, Engine::FieldContext& ctx);

private:
    std::vector<Key> keys_;
};

// A colour over a time of day, by keys as FloatCurve; no keys read as white.
class ColorGradient
{
public:
    struct Key
    {
        float time = 0.0f;
        Engine::Color color;
    };

    ColorGradient() = default;
    explicit ColorGradient(std::vector<Key> keys);

    Engine::Color Evaluate(float time) const;

    // Reads [[time, "#RRGGBB[AA]"], ...] in any order.
    static bool Read(const nlohmann::ordered_json& value, ColorGradient& out, Engine::FieldContext& ctx);

private:
    std::vector<Key> keys_;
};

} // namespace Lumora
