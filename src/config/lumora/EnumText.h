#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

// Declares an enumeration with explicit numbers together with its name lookup, so the debug
// texts and log lines name the value and a number that names no value still prints.
#define LUMORA_ENUM_MEMBER(name, value) name = value,
#define LUMORA_ENUM_CASE(name, value) \
    case value:                       \
        return #name;

#define LUMORA_DECLARE_ENUM(Type, LIST)                             \
    enum class Type : std::int32_t                                  \
    {                                                               \
        LIST(LUMORA_ENUM_MEMBER)                                    \
    };                                                              \
    inline const char* EnumName(Type v)                             \
    {                                                               \
        switch (static_cast<std::int32_t>(v))                       \
        {                                                           \
            LIST(LUMORA_ENUM_CASE)                                  \
        default:                                                    \
            return nullptr;                                         \
        }                                                           \
    }                                                               \
    inline std::string ToString(Type v)                             \
    {                                                               \
        const char* name = EnumName(v);                             \
        return name ? std::string(name) : std::to_string(static_cast<std::int32_t>(v)); \
    }
