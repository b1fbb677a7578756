/*
 * Plays the click or close sound set in the audio config, which is looked up at each call; without
 * a config both stay silent.
 */
#include "ui/widgets/UiSounds.h"

#include "config/assets/AudioConfig.h"
#include "framework/app/audio/AudioManager.h"

namespace Talwen::UI
{

void PlayClickSound()
{
    if (const Lumora::AudioConfig* audio = Lumora::AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->ClickUI);
}

void PlayCloseSound()
{
    if (const Lumora::AudioConfig* audio = Lumora::AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->CloseUI);
}

} // namespace Talwen::UI
