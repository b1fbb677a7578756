#pragma once

#include <string>

#include "config/assets/AudioConfig.h"
#include "framework/app/audio/AudioManager.h"

namespace Lumora
{

// Plays one of the cinema's sounds by its entry in the audio configuration ("BuildingComplete",
// "ClickBuilding", "MovieStart"); nothing while the configuration is not loaded.
inline void PlayCinemaSound(std::string AudioConfig::*clip)
{
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->*clip);
}

} // namespace Lumora
