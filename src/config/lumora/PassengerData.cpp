/*
 * Derives the resource path from PrefabPath on first use and keeps it in the row for later calls.
 */
#include "config/lumora/PassengerData.h"

#include "config/lumora/ResourcePaths.h"

namespace Cfg::Lumora
{

const std::optional<std::string>& PassengerData::PrefabNoSuffix() const
{
    if (!PrefabPath.empty() && (!prefabNoSuffix || prefabNoSuffix->empty()))
        prefabNoSuffix = RemovePrefabSuffix(PrefabPath);
    return prefabNoSuffix;
}

} // namespace Cfg::Lumora
