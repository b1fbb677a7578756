// Feeds arbitrary bytes to the save reader, both as a save file (Base64, decryption, JSON, record)
// and as the decrypted JSON text: it must never crash, and every record it accepts must write out
// and read back to the same text.

#include "engine/core/Log.h"
#include "framework/core/ResourcesManager.h"
#include "framework/app/record/IOUtils.h"
#include "framework/app/record/RecordSerializer.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

// The key the seed corpus in fuzz/corpus/save/ is encrypted with; a test key, not the game's.
constexpr const char* CorpusKey = "00112233445566778899aabbccddeeff";

void CheckRoundTrip(const Corvane::RecordData& record)
{
    const std::string text = Corvane::RecordSerializer::Serialize(record);
    const auto again = Corvane::RecordSerializer::Deserialize(text);
    if (!again || Corvane::RecordSerializer::Serialize(*again) != text)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        // No data folder: the build settings read as absent (debug off) without a lookup per input.
        Corvane::ResourcesManager::SetTextSource([](std::string_view) { return std::optional<std::string>(); });
        Corvane::IOUtils::UseKey(CorpusKey);
        return true;
    }();
    (void)ready;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto record = Corvane::IOUtils::ReadRecordText(text, nullptr))
        CheckRoundTrip(*record);
    if (auto record = Corvane::IOUtils::DeserializeObject(text, nullptr))
        CheckRoundTrip(*record);
    return 0;
}
