#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

// A JSON document of the shipped data set ($LUMORA_RESOURCES) by resource path, read straight
// from its file whatever the resources' folder is set to; none when it is missing.
inline std::optional<std::string> ShippedText(std::string_view path)
{
    const char* root = std::getenv("LUMORA_RESOURCES");
    if (!root)
        return std::nullopt;
    std::ifstream file(std::filesystem::path(root) / (std::string(path) + ".json"), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
