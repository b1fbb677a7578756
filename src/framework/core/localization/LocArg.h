#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Corvane
{

// One argument of a localised format: a number, a flag or a text, kept in its own kind so that
// number formats ("{0:N0}") apply to numbers and every kind has its default text form.
class LocArg
{
public:
    using Value = std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string>;

    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    LocArg(T value)
    {
        if constexpr (std::is_signed_v<T>)
            value_ = static_cast<std::int64_t>(value);
        else
            value_ = static_cast<std::uint64_t>(value);
    }
    LocArg(bool value) : value_(value) {}
    LocArg(float value) : value_(value) {}
    LocArg(double value) : value_(value) {}
    LocArg(std::string value) : value_(std::move(value)) {}
    LocArg(std::string_view value) : value_(std::string(value)) {}
    LocArg(const char* value) : value_(std::string(value)) {}

    const Value& Get() const { return value_; }
    // "5", "1.5", "True", the text itself.
    std::string DefaultText() const;

private:
    Value value_;
};

} // namespace Corvane
