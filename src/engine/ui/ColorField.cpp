/*
 * Turns a JSON string or number array into a colour and reports any other value through the field
 * context.
 */
#include "engine/ui/ColorField.h"

#include "engine/ui/RichText.h"

namespace Engine::UI
{

bool ReadColor(const Json& value, Engine::Color& out, FieldContext& ctx)
{
    // Filled first and copied to out at the end, so a bad last channel cannot leave out half
    // written.
    Engine::Color color;
    if (value.is_string())
    {
        if (!ParseColor(value.get<std::string>(), color))
            return ctx.Fail("expected a colour such as \"#FFAA00\", found \"" + value.get<std::string>() + "\"");
    }
    else if (value.is_array() && (value.size() == 3 || value.size() == 4))
    {
        // Alpha starts at 1, so [1, 0, 0] gives opaque red. Channels are not clamped here.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            if (!value[i].is_number())
                return ctx.Fail("expected colour channels as numbers");
            channels[i] = value[i].get<float>();
        }
        color = {channels[0], channels[1], channels[2], channels[3]};
    }
    else
    {
        return ctx.Fail("expected a colour as \"#RRGGBB\" or [r, g, b, a], found " + Detail::JsonKind(value));
    }
    out = color;
    return true;
}

} // namespace Engine::UI
