#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace Cfg::Lumora
{

// Where a row sits, so an error names the document, the row and the key.
struct RowLocation
{
    std::string_view document;
    std::size_t row = 0;
    std::string path; // inside the row, for nested entries: "level_info[2]."
};

class RowReader;

// A row record describes its keys once, in reading order, through VisitFields(self, visitor);
// the reader, the debug text and the nested entry lists all walk that one description.
template <typename T>
concept RowRecord = requires(T& row, RowReader& reader) { T::VisitFields(row, reader); };

// Reads one JSON row object strictly: every key must be present with the JSON form of its kind
// (numbers unquoted, never null or a boolean); numbers for integers are truncated toward zero and
// must fit 32 bits. The first bad key throws a ConfigError naming document, row and key.
class RowReader
{
public:
    RowReader(const nlohmann::json& node, const RowLocation& location);

    void operator()(const char* key, std::int32_t& out) const;
    void operator()(const char* key, float& out) const;
    void operator()(const char* key, std::string& out) const;
    void operator()(const char* key, glm::vec2& out) const;
    void operator()(const char* key, glm::vec3& out) const;
    void operator()(const char* key, std::vector<std::int32_t>& out) const;
    void operator()(const char* key, std::vector<float>& out) const;
    void operator()(const char* key, std::vector<glm::vec2>& out) const;

    template <typename E>
        requires std::is_enum_v<E>
    void operator()(const char* key, E& out) const
    {
        std::int32_t value = 0;
        (*this)(key, value);
        out = static_cast<E>(value);
    }

    template <typename E>
        requires std::is_enum_v<E>
    void operator()(const char* key, std::vector<E>& out) const
    {
        const nlohmann::json& array = Array(key);
        out.clear();
        out.reserve(array.size());
        for (std::size_t i = 0; i < array.size(); ++i)
            out.push_back(static_cast<E>(IntElement(key, array, i)));
    }

    // A list of nested entries, each an object read by its own key description.
    template <RowRecord T>
    void operator()(const char* key, std::vector<T>& out) const
    {
        const nlohmann::json& array = Array(key);
        out.clear();
        out.reserve(array.size());
        for (std::size_t i = 0; i < array.size(); ++i)
        {
            RowLocation inner{location_.document, location_.row,
                              location_.path + key + "[" + std::to_string(i) + "]."};
            out.emplace_back(array[i], inner);
        }
    }

    // Fails unless the node is an object; every row and nested entry is one.
    static void RequireObject(const nlohmann::json& node, const RowLocation& location);

private:
    const nlohmann::json& Member(const char* key) const;
    const nlohmann::json& Array(const char* key) const;
    std::int32_t IntElement(const char* key, const nlohmann::json& array, std::size_t index) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view what,
                           const nlohmann::json* found) const;

    const nlohmann::json& node_;
    const RowLocation& location_;
};

// "{ Id:3,Type:HallSeat,...,}": every field by its property name, in declaration order.
class DebugTextWriter
{
public:
    template <typename T>
    void operator()(const char* key, const T& value)
    {
        text_ += PropertyName(key);
        text_ += ':';
        Append(value);
        text_ += ',';
    }

    template <RowRecord T>
    static std::string Render(const T& row)
    {
        DebugTextWriter writer;
        writer.text_ = "{ ";
        T::VisitFields(row, writer);
        writer.text_ += '}';
        return writer.text_;
    }

    // "prefab_path" gives "PrefabPath"; "IDTName" keeps its letters.
    static std::string PropertyName(std::string_view key);

private:
    void Append(std::int32_t value);
    void Append(float value);
    void Append(const std::string& value);
    void Append(const glm::vec2& value);
    void Append(const glm::vec3& value);

    template <typename E>
        requires std::is_enum_v<E>
    void Append(E value)
    {
        text_ += ToString(value);
    }

    template <RowRecord T>
    void Append(const T& value)
    {
        text_ += Render(value);
    }

    template <typename T>
    void Append(const std::vector<T>& values)
    {
        text_ += '[';
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            if (i > 0)
                text_ += ',';
            Append(values[i]);
        }
        text_ += ']';
    }

    std::string text_;
};

} // namespace Cfg::Lumora
