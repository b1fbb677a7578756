#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include <glm/vec4.hpp>

#include "engine/render/Color.h"

namespace Engine
{

// A named shader value: a number, a vector, a colour or a texture (a TextureStore id).
struct TextureValue
{
    std::uint32_t id = 0;
    friend bool operator==(const TextureValue&, const TextureValue&) = default;
};
using MaterialValue = std::variant<float, glm::vec4, Color, TextureValue>;

// Named values, read back with the type they were written as; a value of another type reads as
// absent, so a misnamed or mistyped lookup falls back to the caller's default.
class NamedValues
{
public:
    void SetFloat(const std::string& name, float value) { values_[name] = value; }
    void SetVector(const std::string& name, const glm::vec4& value) { values_[name] = value; }
    void SetColor(const std::string& name, const Color& value) { values_[name] = value; }
    void SetTexture(const std::string& name, std::uint32_t textureId) { values_[name] = TextureValue{textureId}; }

    float GetFloat(const std::string& name, float fallback = 0.0f) const { return Get<float>(name).value_or(fallback); }
    glm::vec4 GetVector(const std::string& name, const glm::vec4& fallback = glm::vec4(0.0f)) const
    {
        return Get<glm::vec4>(name).value_or(fallback);
    }
    Color GetColor(const std::string& name, const Color& fallback = Color::White()) const
    {
        return Get<Color>(name).value_or(fallback);
    }
    std::optional<std::uint32_t> GetTexture(const std::string& name) const
    {
        if (auto value = Get<TextureValue>(name))
            return value->id;
        return std::nullopt;
    }
    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    void Remove(const std::string& name) { values_.erase(name); }
    const std::map<std::string, MaterialValue>& All() const { return values_; }

private:
    template <typename T>
    std::optional<T> Get(const std::string& name) const
    {
        const auto found = values_.find(name);
        if (found == values_.end())
            return std::nullopt;
        if (const T* value = std::get_if<T>(&found->second))
            return *value;
        return std::nullopt;
    }

    std::map<std::string, MaterialValue> values_;
};

} // namespace Engine
