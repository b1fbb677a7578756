#include "framework/ResourcesManager.h"

namespace Corvane
{

namespace
{
ResourcesManager::TextSource& InstalledSource()
{
    static ResourcesManager::TextSource source;
    return source;
}
} // namespace

void ResourcesManager::SetTextSource(TextSource source)
{
    InstalledSource() = std::move(source);
}

std::optional<std::string> ResourcesManager::LoadText(std::string_view path)
{
    if (InstalledSource())
        return InstalledSource()(path);
    // The engine's resource lookup is wired here once it lands; until then nothing loads.
    return std::nullopt;
}

} // namespace Corvane
