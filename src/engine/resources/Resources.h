#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

class Template;

// The game's data folder and everything loaded from it. Resources are named by their path under
// the folder without extension ("Data/lumora_tbdistricts" finds Data/lumora_tbdistricts.json,
// else .txt, else .csv). Assets are named by address: a path under the same folder, with or
// without extension (an address without one is looked up like a resource). Loaded texts,
// documents and templates are cached for the rest of the run. A lookup that fails answers none
// and writes one log line naming the path and what was wrong. Main thread only.
class Resources
{
public:
    // Sets the data folder and drops everything cached.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The data folder for a run: the given folder when not empty, else $LUMORA_RESOURCES, else
    // "data" next to the executable.
    static std::filesystem::path ResolveRoot(const std::filesystem::path& requested);

    static const std::string* LoadText(std::string_view path);
    // The text parsed as JSON (member order kept).
    static const nlohmann::ordered_json* LoadJson(std::string_view path);
    // A template document, checked against the component registry.
    static const Template* LoadTemplate(std::string_view path);

    // The file of an asset, for back ends that open files themselves (audio, images, fonts).
    static std::optional<std::filesystem::path> FindAsset(std::string_view address);
    static const std::string* LoadAssetText(std::string_view address);

    static bool Exists(std::string_view path);
    static void ClearCache();
};

} // namespace Engine
