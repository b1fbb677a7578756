/*
 * Loads text, JSON documents and templates from files under one root folder and keeps each result,
 * so a second request returns the same pointer. The stages build on one another: LoadTemplate asks
 * LoadJson, which asks LoadText, and each looks in its own map before going further. Failed loads
 * are not stored. Paths are relative to the root and text resources are named without extension,
 * while FindAsset also accepts full file names. Returned pointers live until ClearCache or
 * SetRoot, and no lock guards the shared state.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"
#include "engine/resources/Template.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <system_error>

namespace Engine
{
namespace
{
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Tried in this order, so with both a.json and a.txt present the path "a" gives a.json.
constexpr const char* TextExtensions[] = {".json", ".txt", ".csv"};

struct Cache
{
    fs::path root;
    // std::map keeps values in place, so the pointers handed out stay valid.
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, Json, std::less<>> documents;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
};

Cache& State()
{
    static Cache cache;
    return cache;
}

// Resource paths name files under the data folder only.
bool CheckPath(std::string_view path, std::string_view what)
{
    std::string_view problem;
    if (path.empty())
        problem = "the path is empty";
    else if (path.front() == '/' || path.front() == '\\')
        problem = "the path is absolute";
    else
    {
        // Compares whole path parts, so "maps/../x" is refused while "a..b" passes.
        for (const auto& part : fs::path(std::string(path)))
            if (part == "..")
            {
                problem = "the path leaves the data folder";
                break;
            }
    }
    if (problem.empty()) return true;
    Log::Error("Resources: cannot load {} '{}': {}", what, path, problem);
    return false;
}

bool IsFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<fs::path> FindText(std::string_view path)
{
    const fs::path base = State().root / std::string(path);
    for (const char* extension : TextExtensions)
    {
        fs::path candidate = base;
        // Appends rather than replaces: "ui.main" becomes "ui.main.json".
        candidate += extension;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file sets the fail bit on content, not the bad bit on in, so it comes back as an
    // empty text rather than a failure.
    if (in.bad()) return std::nullopt;
    return content.str();
}

// LoadText and LoadAssetText share this map. The key is the path as the caller wrote it, so "a"
// and "a.json" are held separately even when they name one file.
const std::string* LoadTextFile(std::string_view key, const fs::path& file)
{
    Cache& cache = State();
    if (auto it = cache.texts.find(key); it != cache.texts.end()) return &it->second;
    std::optional<std::string> text = ReadFile(file);
    if (!text)
    {
        Log::Error("Resources: cannot read '{}' ({})", key, file.string());
        return nullptr;
    }
    return &cache.texts.emplace(std::string(key), std::move(*text)).first->second;
}

fs::path ExecutableFolder()
{
    std::error_code error;
    // On Linux this link points to the running program; where it cannot be read, the current
    // directory stands in.
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : exe.parent_path();
}
} // namespace

void Resources::SetRoot(std::filesystem::path root)
{
    // Entries are keyed by path relative to the root, so if kept they would still answer for the
    // old folder.
    ClearCache();
    State().root = std::move(root);
}

const std::filesystem::path& Resources::Root()
{
    return State().root;
}

// Only picks a folder: the argument first, then a non-empty environment variable, then data beside
// the executable. It takes effect once passed to SetRoot.
std::filesystem::path Resources::ResolveRoot(const std::filesystem::path& requested)
{
    if (!requested.empty()) return requested;
    if (const char* env = std::getenv("LUMORA_RESOURCES"); env != nullptr && *env != '\0') return env;
    return ExecutableFolder() / "data";
}

const std::string* Resources::LoadText(std::string_view path)
{
    if (!CheckPath(path, "text resource")) return nullptr;
    Cache& cache = State();
    if (auto it = cache.texts.find(path); it != cache.texts.end()) return &it->second;
    std::optional<fs::path> file = FindText(path);
    if (!file)
    {
        Log::Warning("Resources: no text resource '{}' under {} (looked for .json, .txt, .csv)", path,
                     cache.root.string());
        return nullptr;
    }
    return LoadTextFile(path, *file);
}

const nlohmann::ordered_json* Resources::LoadJson(std::string_view path)
{
    Cache& cache = State();
    // A document gets in only after LoadText accepted its path, so a hit needs no new check.
    if (auto it = cache.documents.find(path); it != cache.documents.end()) return &it->second;
    const std::string* text = LoadText(path);
    if (text == nullptr) return nullptr;
    try
    {
        Json document = Json::parse(*text);
        return &cache.documents.emplace(std::string(path), std::move(document)).first->second;
    }
    catch (const Json::exception& error)
    {
        // The text stays cached, so after the file is corrected ClearCache is needed before a new
        // parse can succeed.
        Log::Error("Resources: '{}' is not valid JSON: {}", path, error.what());
        return nullptr;
    }
}

const Template* Resources::LoadTemplate(std::string_view path)
{
    Cache& cache = State();
    if (auto it = cache.templates.find(path); it != cache.templates.end()) return it->second.get();
    const Json* document = LoadJson(path);
    if (document == nullptr) return nullptr;
    // A template that does not fit the registry is not kept: types registered later may fix it.
    std::unique_ptr<Template> parsed = Template::FromJson(std::string(path), *document);
    if (parsed == nullptr) return nullptr;
    return cache.templates.emplace(std::string(path), std::move(parsed)).first->second.get();
}

std::optional<std::filesystem::path> Resources::FindAsset(std::string_view address)
{
    if (!CheckPath(address, "asset")) return std::nullopt;
    Cache& cache = State();
    const fs::path exact = cache.root / std::string(address);
    if (IsFile(exact)) return exact;
    // Only a name without extension is searched further: "clip.ogg" must match exactly, "clip" may
    // find clip.json or clip.ogg.
    if (!exact.has_extension())
    {
        if (std::optional<fs::path> text = FindText(address)) return text;
        // Any other kind of file with that name (clips, images, fonts): the first in name order.
        std::error_code error;
        // Directory order is unspecified, so the smallest path is kept: with step.wav and
        // step.ogg, "step" gives step.ogg.
        std::optional<fs::path> best;
        for (fs::directory_iterator it(exact.parent_path(), error), end; !error && it != end;
             it.increment(error))
            if (it->is_regular_file(error) && it->path().stem() == exact.filename() &&
                (!best || it->path() < *best))
                best = it->path();
        if (best) return best;
    }
    Log::Warning("Resources: no asset at address '{}' under {}", address, cache.root.string());
    return std::nullopt;
}

const std::string* Resources::LoadAssetText(std::string_view address)
{
    Cache& cache = State();
    if (auto it = cache.texts.find(address); it != cache.texts.end()) return &it->second;
    std::optional<fs::path> file = FindAsset(address);
    if (!file) return nullptr;
    return LoadTextFile(address, *file);
}

// Asks without logging or loading. On disk it tries just the text extensions, so an image alone
// gives false.
bool Resources::Exists(std::string_view path)
{
    Cache& cache = State();
    // Settles two cases at once: an empty path gives false, a cached one true.
    if (path.empty() || cache.texts.find(path) != cache.texts.end()) return !path.empty();
    for (const auto& part : fs::path(std::string(path)))
        if (part == "..") return false;
    return path.front() != '/' && FindText(path).has_value();
}

void Resources::ClearCache()
{
    Cache& cache = State();
    cache.templates.clear();
    cache.documents.clear();
    cache.texts.clear();
}

} // namespace Engine
