/*
 * Holds the one back end of the process and falls back to a silent one, so Current always has
 * something to return.
 */
#include "engine/audio/AudioBackEnd.h"

#include "engine/audio/NullAudioBackEnd.h"

namespace Engine
{
namespace
{
std::unique_ptr<AudioBackEnd>& Installed()
{
    static std::unique_ptr<AudioBackEnd> backEnd;
    return backEnd;
}
int g_generation = 1;
} // namespace

AudioBackEnd& AudioBackEnd::Current()
{
    static NullAudioBackEnd silent;
    if (Installed())
        return *Installed();
    return silent;
}

void AudioBackEnd::Install(std::unique_ptr<AudioBackEnd> backEnd)
{
    Installed() = std::move(backEnd);
    // Installing none counts too, so channels of the replaced back end go stale.
    ++g_generation;
}

int AudioBackEnd::Generation()
{
    return g_generation;
}

} // namespace Engine
