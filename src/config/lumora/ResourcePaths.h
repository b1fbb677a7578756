#pragma once

#include <string>
#include <string_view>

namespace Cfg::Lumora
{

// Every occurrence of `from` in `text` replaced by `to`, exactly and case-sensitively.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Resource paths in the tables end in ".prefab"; the resources themselves are named without it,
// wherever it stands in the path.
inline std::string RemovePrefabSuffix(std::string path) { return ReplaceAll(std::move(path), ".prefab", ""); }

} // namespace Cfg::Lumora
