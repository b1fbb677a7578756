/*
 * Replaces matches from left to right in its own copy of the text.
 */
#include "config/lumora/ResourcePaths.h"

namespace Cfg::Lumora
{

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty())
        return text;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos)
    {
        text.replace(at, from.size(), to);
        // Steps past the inserted text; otherwise replacing "a" with "aa" would keep matching its
        // own output.
        at += to.size();
    }
    return text;
}

} // namespace Cfg::Lumora
