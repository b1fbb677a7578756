/*
 * Finds a sound file by address, reads it whole, walks its chunks for the playing time and caches
 * the resulting clip. Load tries the cache first, and stores only a success, so an address that
 * failed is looked up again on the next call. The bytes are dropped once the length is known.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Engine
{
namespace
{
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache()
{
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    return clips;
}

// Lowest byte first, whatever the host's own order: 10 27 00 00 in hex gives 10000. The caller
// checks that four bytes remain.
std::uint32_t ReadU32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::uint16_t ReadU16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// The data folder is part of the key, so one address under two folders makes two entries.
std::string CacheKey(std::string_view address)
{
    return Resources::Root().string() + '\n' + std::string(address);
}
} // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, float lengthSeconds)
    : name_(std::move(name)), file_(std::move(file)), length_(lengthSeconds)
{
}

std::optional<float> ReadWaveLength(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    // Chunks are word-aligned; a size that runs past the end is a damaged file.
    while (at + 8 <= bytes.size())
    {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ")
        {
            // Format tag 1 is plain PCM; the byte rate lies 8 bytes into the chunk, hence the
            // check for 16.
            if (size < 16 || body + 16 > bytes.size() || ReadU16(bytes, body) != 1)
                return std::nullopt;
            byteRate = ReadU32(bytes, body + 8);
        }
        else if (id == "data")
        {
            // The format chunk has to come first, as it supplies the divisor: 176400 bytes at
            // 88200 a second last 2 seconds.
            if (byteRate == 0 || body + size > bytes.size())
                return std::nullopt;
            return static_cast<float>(static_cast<double>(size) / byteRate);
        }
        // An odd chunk has a padding byte its size leaves out: size 5 moves on by 8 + 5 + 1 = 14.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view address)
{
    const std::string key = CacheKey(address);
    if (auto found = Cache().find(key); found != Cache().end())
        return found->second;
    std::optional<std::filesystem::path> file = Resources::FindAsset(address);
    if (!file)
        return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    const std::string bytes = content.str();
    std::optional<float> length = ReadWaveLength(bytes);
    if (!length)
    {
        Log::Warning("Audio: '{}' ({}) is not a PCM wave file", address, file->string());
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(std::string(address), *file, *length);
    Cache().emplace(key, clip);
    return clip;
}

void AudioClip::ClearCache()
{
    Cache().clear();
}

} // namespace Engine
