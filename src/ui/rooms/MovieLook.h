#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace Lumora
{

// How a movie is drawn on the timetable pages: its poster, the quality's background and letter
// sprites, and its name in the current language.
struct MovieLook
{
    std::string poster;
    std::string qualityBg;
    std::string qualityLetter;
    std::string name;

    // A movie the tables lack is a data error: the look stays empty and one line is logged.
    static MovieLook Of(std::int32_t movieId);
};

// Sets the image's sprite by name; a sprite no atlas holds leaves the image's own colour showing.
void SetSprite(const Engine::Handle<Engine::UI::Image>& image, const std::string& spriteName);

} // namespace Lumora
