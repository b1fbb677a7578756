#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// A sound file under the data folder, named by its address ("Audio/ClickUI"). The clip only
// knows where its samples are and how long it plays; the audio back end decodes the file itself.
class AudioClip
{
public:
    AudioClip(std::string name, std::filesystem::path file, float lengthSeconds);

    // The clip at an address, cached for the rest of the run (per data folder). None, with one
    // log line, when there is no such file or it is no sound file the game can read.
    static std::shared_ptr<const AudioClip> Load(std::string_view address);
    static void ClearCache();

    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    // Seconds at pitch 1.
    float Length() const { return length_; }

private:
    std::string name_;
    std::filesystem::path file_;
    float length_ = 0.0f;
};

// The length in seconds of a RIFF/WAVE file of PCM samples; none when the bytes are not one.
std::optional<float> ReadWaveLength(std::string_view bytes);

} // namespace Engine
