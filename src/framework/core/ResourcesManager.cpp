#include "framework/core/ResourcesManager.h"

#include "engine/resources/Resources.h"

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
    // The first of two places may well be empty; only a real failure should reach the log.
    if (!Engine::Resources::Exists(path))
        return std::nullopt;
    if (const std::string* text = Engine::Resources::LoadText(path))
        return *text;
    return std::nullopt;
}

} // namespace Corvane
