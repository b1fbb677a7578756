#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/localization/LocArg.h"

namespace Corvane
{

// Fills a composite format: placeholders {index[,alignment][:format]} with "{{" and "}}" for
// braces, as the term tables write them. Number formats: N, F, D, X (with an optional digit
// count) and patterns of 0, # , and . ("0.##"); other formats give the default text.
// None when the format is malformed or names an argument that was not given.
class CompositeFormat
{
public:
    static std::optional<std::string> Format(std::string_view format, std::span<const LocArg> args,
                                             std::string* error = nullptr);
};

} // namespace Corvane
