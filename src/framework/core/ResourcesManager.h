#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Corvane
{

// A configuration asset whose document is there but cannot be read: bad JSON, or a member of the
// wrong kind. It names the resource path so start-up can say which file to fix.
class ConfigAssetError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Resource lookups behind the configuration assets. An asset class T names itself
// (`static constexpr std::string_view ClassName`) and reads its own members from the document
// (`void FromJson(const nlohmann::json&)`, members it does not find keep their defaults).
class ResourcesManager
{
public:
    // Text of a resource by path without extension ("GooglePlay/BuildConfig"), none when absent.
    using TextSource = std::function<std::optional<std::string>(std::string_view path)>;

    // The engine's resources unless a test installs another source; nullptr restores that.
    static void SetTextSource(TextSource source);
    static std::optional<std::string> LoadText(std::string_view path);

    // "GooglePlay/" + class name first, else the class name alone; none when neither exists.
    template <typename T>
    static std::unique_ptr<T> GetAsset()
    {
        std::string primary = "GooglePlay/" + std::string(T::ClassName);
        if (auto asset = LoadAsset<T>(primary))
            return asset;
        return LoadAsset<T>(T::ClassName);
    }

private:
    template <typename T>
    static std::unique_ptr<T> LoadAsset(std::string_view path)
    {
        std::optional<std::string> text = LoadText(path);
        if (!text)
            return nullptr;
        auto asset = std::make_unique<T>();
        try
        {
            asset->FromJson(nlohmann::json::parse(*text));
        }
        catch (const std::exception& error)
        {
            throw ConfigAssetError(std::string(path) + ": " + error.what());
        }
        return asset;
    }
};

} // namespace Corvane
