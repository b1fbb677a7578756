/*
 * Converts JSON members into typed row fields, and appends field values to a debug text.
 * VisitFields calls a RowReader once per key; the overload for the field's type fetches the value
 * through Member or Array, checks and converts it, then stores it. The number helpers know neither
 * key nor row, so they return a NumberProblem, which the reader turns into a ConfigError through
 * Fail. Reading a row therefore stops at its first bad value.
 */
#include "config/lumora/RowReader.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "config/ConfigError.h"

namespace Cfg::Lumora
{
namespace
{

const char* KindName(const nlohmann::json& value)
{
    if (value.is_string())
        return "a string";
    if (value.is_null())
        return "null";
    if (value.is_boolean())
        return "a boolean";
    if (value.is_array())
        return "an array";
    if (value.is_object())
        return "an object";
    // What is left is taken as a number. Fail does not ask about numbers, but RequireObject gets
    // here when a row is, say, 5 instead of an object.
    return "a number";
}

std::string Where(const RowLocation& location, std::string_view key)
{
    // The path joins straight onto the key, so a nested path carries its own final dot:
    // "level_info[2]." and "power" give "level_info[2].power".
    return fmt::format("{}: row index {}: key \"{}{}\"", location.document, location.row,
                       location.path, key);
}

enum class NumberProblem
{
    None,
    NotANumber,
    NaN,
    OutOfRange,
};

// The number as a 32-bit integer, truncated toward zero.
NumberProblem ToInt32(const nlohmann::json& value, std::int32_t& out)
{
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    // Unsigned must be tested first, because is_number_integer is true for unsigned values too.
    // Read as a signed 64-bit number, 18446744073709551615 would become -1 and pass the range
    // check.
    if (value.is_number_unsigned())
    {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(high))
            return NumberProblem::OutOfRange;
        out = static_cast<std::int32_t>(v);
        return NumberProblem::None;
    }
    if (value.is_number_integer())
    {
        const auto v = value.get<std::int64_t>();
        if (v < low || v > high)
            return NumberProblem::OutOfRange;
        out = static_cast<std::int32_t>(v);
        return NumberProblem::None;
    }
    if (value.is_number_float())
    {
        // Truncating before the range check lets 2147483647.9 through as 2147483647, while
        // 2147483648.0 is refused. In the same way -7.8 becomes -7.
        const double v = std::trunc(value.get<double>());
        // NaN compares false with both limits, so the range check alone would let it reach the
        // cast, whose result would be undefined.
        if (std::isnan(v))
            return NumberProblem::NaN;
        if (v < static_cast<double>(low) || v > static_cast<double>(high))
            return NumberProblem::OutOfRange;
        out = static_cast<std::int32_t>(v);
        return NumberProblem::None;
    }
    return NumberProblem::NotANumber;
}

// Accepts integers as well, so 3 reads as 3.0. The range is checked on the double because
// narrowing a value beyond the float limits is undefined; infinity counts as OutOfRange.
NumberProblem ToFloat(const nlohmann::json& value, float& out)
{
    if (!value.is_number())
        return NumberProblem::NotANumber;
    const double v = value.get<double>();
    if (std::isnan(v))
        return NumberProblem::NaN;
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return NumberProblem::OutOfRange;
    out = static_cast<float>(v);
    return NumberProblem::None;
}

std::string Describe(NumberProblem problem, const char* wanted)
{
    switch (problem)
    {
    case NumberProblem::NaN:
        return fmt::format("expected {}, found NaN", wanted);
    case NumberProblem::OutOfRange:
        return fmt::format("expected {}, found a number outside 32 bits", wanted);
    // Covers NotANumber. The kind found is not named here because Fail appends it, giving
    // "expected a number, found null".
    default:
        return fmt::format("expected {}", wanted);
    }
}

} // namespace

RowReader::RowReader(const nlohmann::json& node, const RowLocation& location)
    : node_(node), location_(location)
{
    // Member relies on this check: find on a non-object returns end, so a wrong node would be
    // reported as a missing key.
    RequireObject(node, location);
}

void RowReader::RequireObject(const nlohmann::json& node, const RowLocation& location)
{
    if (node.is_object())
        return;
    // No key follows the path here, so its joining dot is dropped: "level_info[2]." is shown as
    // "level_info[2]".
    std::string path = location.path;
    if (!path.empty() && path.back() == '.')
        path.pop_back();
    throw ConfigError(fmt::format("{}: row index {}{}{}: expected an object, found {}", location.document,
                                  location.row, path.empty() ? "" : ": ", path, KindName(node)));
}

// Always throws, and callers depend on that: Member would otherwise dereference end. A found
// number is not described, since the text in what already covers it; a null pointer means there is
// no value to describe.
void RowReader::Fail(std::string_view key, std::string_view what, const nlohmann::json* found) const
{
    std::string message = fmt::format("{}: {}", Where(location_, key), what);
    if (found != nullptr && !found->is_number())
        message += fmt::format(", found {}", KindName(*found));
    throw ConfigError(message);
}

const nlohmann::json& RowReader::Member(const char* key) const
{
    // A key holding null counts as present and is left to the caller's type check. Keys in the
    // node that no field asks for are ignored.
    const auto it = node_.find(key);
    if (it == node_.end())
        Fail(key, "missing", nullptr);
    return *it;
}

const nlohmann::json& RowReader::Array(const char* key) const
{
    const nlohmann::json& value = Member(key);
    if (!value.is_array())
        Fail(key, "expected an array", &value);
    return value;
}

void RowReader::operator()(const char* key, std::int32_t& out) const
{
    const nlohmann::json& value = Member(key);
    // ToInt32 writes out only on success, so a failed read leaves the field at its former value.
    const NumberProblem problem = ToInt32(value, out);
    if (problem != NumberProblem::None)
        Fail(key, Describe(problem, "a number"), &value);
}

void RowReader::operator()(const char* key, float& out) const
{
    const nlohmann::json& value = Member(key);
    const NumberProblem problem = ToFloat(value, out);
    if (problem != NumberProblem::None)
        Fail(key, Describe(problem, "a number"), &value);
}

void RowReader::operator()(const char* key, std::string& out) const
{
    const nlohmann::json& value = Member(key);
    if (!value.is_string())
        Fail(key, "expected a string", &value);
    out = value.get_ref<const std::string&>();
}

std::int32_t RowReader::IntElement(const char* key, const nlohmann::json& array,
                                   std::size_t index) const
{
    std::int32_t out = 0;
    const NumberProblem problem = ToInt32(array[index], out);
    // The index becomes part of the key, so the third element of "ids" is reported as "ids[2]".
    if (problem != NumberProblem::None)
        Fail(fmt::format("{}[{}]", key, index), Describe(problem, "a number"), &array[index]);
    return out;
}

void RowReader::operator()(const char* key, std::vector<std::int32_t>& out) const
{
    const nlohmann::json& array = Array(key);
    // Earlier content is replaced, not extended, and an empty array gives an empty list.
    out.clear();
    out.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i)
        out.push_back(IntElement(key, array, i));
}

void RowReader::operator()(const char* key, std::vector<float>& out) const
{
    const nlohmann::json& array = Array(key);
    out.clear();
    out.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i)
    {
        float element = 0.0f;
        const NumberProblem problem = ToFloat(array[i], element);
        if (problem != NumberProblem::None)
            Fail(fmt::format("{}[{}]", key, i), Describe(problem, "a number"), &array[i]);
        out.push_back(element);
    }
}

namespace
{

// Reads the members of a vector object into the components, in the order given.
template <std::size_t N, typename FailFn>
void ReadVector(const nlohmann::json& value, const char* const (&names)[N], float* components,
                FailFn&& fail)
{
    // The returns after fail keep this template correct for a callable that does not throw; the
    // callers here pass one that ends in Fail and does.
    if (!value.is_object())
    {
        fail("expected an object", &value);
        return;
    }
    for (std::size_t i = 0; i < N; ++i)
    {
        // Members are found by name, so their order in the JSON does not matter and extra ones are
        // ignored. The components array must have room for N floats.
        const auto it = value.find(names[i]);
        if (it == value.end())
        {
            fail(fmt::format("member \"{}\" missing", names[i]), nullptr);
            return;
        }
        const NumberProblem problem = ToFloat(*it, components[i]);
        if (problem != NumberProblem::None)
        {
            // With the key added by Fail, this reads: key "camera_pos": member "y": expected a
            // number, found null.
            fail(fmt::format("member \"{}\": {}", names[i], Describe(problem, "a number")), &*it);
            return;
        }
    }
}

constexpr const char* kXY[] = {"x", "y"};
constexpr const char* kXYZ[] = {"x", "y", "z"};

} // namespace

void RowReader::operator()(const char* key, glm::vec2& out) const
{
    // Components are collected here first, so out changes only once all of them have been read.
    float components[2] = {};
    ReadVector(Member(key), kXY, components,
               [&](std::string_view what, const nlohmann::json* found) { Fail(key, what, found); });
    out = glm::vec2(components[0], components[1]);
}

void RowReader::operator()(const char* key, glm::vec3& out) const
{
    float components[3] = {};
    ReadVector(Member(key), kXYZ, components,
               [&](std::string_view what, const nlohmann::json* found) { Fail(key, what, found); });
    out = glm::vec3(components[0], components[1], components[2]);
}

void RowReader::operator()(const char* key, std::vector<glm::vec2>& out) const
{
    const nlohmann::json& array = Array(key);
    out.clear();
    out.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i)
    {
        float components[2] = {};
        // Names the element, as in "key[1]", so an error points at the vector within the list and
        // not just at the list.
        const std::string element = fmt::format("{}[{}]", key, i);
        ReadVector(array[i], kXY, components,
                   [&](std::string_view what, const nlohmann::json* found) {
                       Fail(element, what, found);
                   });
        out.emplace_back(components[0], components[1]);
    }
}

// Drops underscores and capitalises the first letter of each part: "up_cost_time" becomes
// "UpCostTime", and "IDTName" stays as it is. Only a to z are changed, whatever the locale.
std::string DebugTextWriter::PropertyName(std::string_view key)
{
    std::string name;
    name.reserve(key.size());
    bool startOfPart = true;
    for (const char c : key)
    {
        if (c == '_')
        {
            startOfPart = true;
            continue;
        }
        name += startOfPart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        startOfPart = false;
    }
    return name;
}

void DebugTextWriter::Append(std::int32_t value) { text_ += std::to_string(value); }
// fmt writes the shortest text that reads back as the same float, so 0.1f shows as 0.1, where
// std::to_string would give 0.100000.
void DebugTextWriter::Append(float value) { text_ += fmt::format("{}", value); }
void DebugTextWriter::Append(const std::string& value) { text_ += value; }
void DebugTextWriter::Append(const glm::vec2& value)
{
    text_ += fmt::format("({}, {})", value.x, value.y);
}
void DebugTextWriter::Append(const glm::vec3& value)
{
    text_ += fmt::format("({}, {}, {})", value.x, value.y, value.z);
}

} // namespace Cfg::Lumora
