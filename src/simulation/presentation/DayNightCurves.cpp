/*
 * Turns lists of timed keys into a value or colour for a given time. Each Read parses JSON pairs
 * into a local list and hands it to the constructor, which sorts it; Evaluate relies on that order
 * when Bracket picks the two neighbouring keys to blend. The curve and the gradient share these
 * helpers, so changing one alters both.
 */
#include "simulation/presentation/DayNightCurves.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/resources/ComponentRegistry.h"

namespace Lumora
{
namespace
{
template <typename Key>
void SortByTime(std::vector<Key>& keys)
{
    // Stable, so keys with equal times keep their listed order: 0.5 with value 1 followed by 0.5
    // with value 3 makes a step from 1 to 3.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The keys around a time and how far between them it lies; both the same key outside the range.
template <typename Key>
void Bracket(const std::vector<Key>& keys, float time, const Key*& from, const Key*& to, float& share)
{
    share = 0.0f;
    // Reading the first and last key needs a list that is not empty, which both Evaluate methods
    // check beforehand.
    if (time <= keys.front().time)
    {
        from = to = &keys.front();
        return;
    }
    if (time >= keys.back().time)
    {
        from = to = &keys.back();
        return;
    }
    // The time now lies strictly between the first and last key, so a later key exists and has one
    // before it. Keys at 0.2 and 0.6 with time 0.3 give a span of 0.4 and a share of 0.25.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    to = &*after;
    from = &*(after - 1);
    const float span = to->time - from->time;
    share = span > 0.0f ? (time - from->time) / span : 0.0f;
}

bool ReadPair(const Engine::Json& item, Engine::FieldContext& ctx)
{
    // Only the time's type is checked here; each reader checks the second element for its own kind
    // of value.
    if (!item.is_array() || item.size() != 2 || !item[0].is_number())
        return ctx.Fail("a key is [time, value]");
    return true;
}
} // namespace

FloatCurve::FloatCurve(std::vector<Key> keys) : keys_(std::move(keys))
{
    SortByTime(keys_);
}

float FloatCurve::Evaluate(float time) const
{
    // A NaN time would fail both range tests in Bracket and run the search off the end, so
    // non-finite times read the first key.
    if (keys_.empty() || !std::isfinite(time))
        return keys_.empty() ? 0.0f : keys_.front().value;
    const Key* from = nullptr;
    const Key* to = nullptr;
    float share = 0.0f;
    Bracket(keys_, time, from, to, share);
    return from->value + (to->value - from->value) * share;
}

bool FloatCurve::Read(const nlohmann::ordered_json& value, FloatCurve& out, Engine::FieldContext& ctx)
{
    if (!value.is_array())
        return ctx.Fail("a curve is a list of [time, value]");
    std::vector<Key> keys;
    for (const auto& item : value)
    {
        if (!ReadPair(item, ctx))
            return false;
        if (!item[1].is_number())
            return ctx.Fail("a curve's value is a number");
        keys.push_back({item[0].get<float>(), item[1].get<float>()});
    }
    // The target is replaced only once every item has parsed, so a failed read leaves the earlier
    // curve in place.
    out = FloatCurve(std::move(keys));
    return true;
}

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys))
{
    SortByTime(keys_);
}

Engine::Color ColorGradient::Evaluate(float time) const
{
    if (keys_.empty())
        return Engine::Color::White();
    if (!std::isfinite(time))
        return keys_.front().color;
    const Key* from = nullptr;
    const Key* to = nullptr;
    float share = 0.0f;
    Bracket(keys_, time, from, to, share);
    auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return {mix(from->color.r, to->color.r), mix(from->color.g, to->color.g), mix(from->color.b, to->color.b),
            mix(from->color.a, to->color.a)};
}

bool ColorGradient::Read(const nlohmann::ordered_json& value, ColorGradient& out, Engine::FieldContext& ctx)
{
    if (!value.is_array())
        return ctx.Fail("a gradient is a list of [time, \"#RRGGBB\"]");
    std::vector<Key> keys;
    for (const auto& item : value)
    {
        if (!ReadPair(item, ctx))
            return false;
        Engine::Color color;
        if (!item[1].is_string() || !Engine::MeshBuilder::ParseHexColor(item[1].get<std::string>(), color))
            return ctx.Fail("a gradient's colour is \"#RRGGBB[AA]\"");
        keys.push_back({item[0].get<float>(), color});
    }
    out = ColorGradient(std::move(keys));
    return true;
}

} // namespace Lumora
