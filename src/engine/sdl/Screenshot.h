#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace Engine::Sdl
{

// PNG bytes of an RGBA image; empty when the image is empty or cannot be encoded.
std::string EncodePng(const Image& image);
// Writes the picture as PNG, replacing the file atomically; false (logged) on failure.
bool WritePng(const Image& image, const std::filesystem::path& path);

} // namespace Engine::Sdl
