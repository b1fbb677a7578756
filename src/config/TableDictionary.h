#pragma once

#include <any>
#include <string>
#include <unordered_map>

namespace Cfg
{

// Registry key ("Lumora.TbMovies") to a pointer to the loaded table, handed to every table's
// second pass so a row could bind references into other tables. Lives only while the registry is
// being built.
using TableDictionary = std::unordered_map<std::string, std::any>;

} // namespace Cfg
