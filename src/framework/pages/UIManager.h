/*
 * Builds the shared display texts for amounts, countdowns and coloured words from static functions
 * that keep no state, so each result depends on what the caller passes in.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace Corvane
{

class UIManager
{
public:
    // Shared texts of amounts and countdowns.
    static std::string GetGoldStr(std::int64_t amount);
    static std::string GetDiamondStr(std::int64_t amount);
    static std::string GetCDStringDay(Engine::TimeSpan span);
    // Takes a plain count of seconds, unlike its neighbours that take a span.
    static std::string GetCDStringRemoveZero(std::int32_t totalSeconds);
    static std::string GetCDStringMin(Engine::TimeSpan span);
    static std::string GetCDStringSecond(Engine::TimeSpan span);
    static std::string GetColorStrByQuality(std::string_view text, int quality);
    static std::string GetColorStrByStyle(std::string_view text, std::string_view style);
};

} // namespace Corvane
