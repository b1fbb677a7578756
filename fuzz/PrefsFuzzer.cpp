// Feeds arbitrary bytes to the preferences reader: it must never crash, and whatever it accepts
// must write out and read back to the same values.

#include "engine/core/Log.h"
#include "engine/io/PreferencesDocument.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto values = Engine::PreferencesDocument::Parse(text);
    if (!values)
        return 0;
    const auto again = Engine::PreferencesDocument::Parse(Engine::PreferencesDocument::Serialize(*values));
    if (!again || *again != *values)
        std::abort();
    return 0;
}
