/*
 * Turns an RGBA image into PNG bytes in memory and writes them to disk. Encoding finishes before
 * any folder or file is touched, so a failed encode leaves the disk as it was.
 */
#include "engine/sdl/Screenshot.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace Engine::Sdl
{

std::string EncodePng(const Image& image)
{
    if (image.Empty())
        return {};
    std::string bytes;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // Four channels of one byte in tightly packed rows: a 720 pixel wide image has a stride of
    // 2880 bytes.
    if (stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.pixels.data(), image.width * 4) == 0)
        return {};
    return bytes;
}

bool WritePng(const Image& image, const std::filesystem::path& path)
{
    const std::string bytes = EncodePng(image);
    if (bytes.empty())
    {
        Log::Error("Screenshot {}: nothing to encode", path.string());
        return false;
    }
    // A bare file name has no parent path, so the current folder stands in.
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (!Files::CreateDirectories(folder) || !Files::WriteAtomic(path, bytes))
    {
        Log::Error("Screenshot {} could not be written", path.string());
        return false;
    }
    Log::Info("Screenshot written to {} ({}x{})", path.string(), image.width, image.height);
    return true;
}

} // namespace Engine::Sdl
