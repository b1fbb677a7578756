/*
 * Derives a table's two names from its class name: TbGiftPack gives document lumora_tbgiftpack and
 * key Lumora.TbGiftPack.
 */
#include "config/lumora/TableBase.h"

#include <cctype>

namespace Cfg::Lumora
{

std::string TableDocumentName(std::string_view className)
{
    std::string name = "lumora_";
    // The unsigned cast matters because tolower is undefined for negative char values.
    for (const char c : className)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string TableRegistryKey(std::string_view className)
{
    return "Lumora." + std::string(className);
}

} // namespace Cfg::Lumora
