#pragma once

#include <type_traits>

#include "engine/render/Color.h"
#include "engine/resources/ComponentRegistry.h"

namespace Engine::UI
{

// A colour in a template: "#RRGGBB[AA]" or [r, g, b(, a)] with channels 0..1. False, with the
// reason in the context, for anything else; the colour is then left as it was.
bool ReadColor(const Json& value, Engine::Color& out, FieldContext& ctx);

// The setter of a colour field for ComponentTypeBuilder::FieldSetter. The component type is the
// member's class unless given (a member of a base class registered on the derived type).
template <typename Target = void, typename Owner>
auto ColorField(Engine::Color Owner::*member)
{
    using T = std::conditional_t<std::is_void_v<Target>, Owner, Target>;
    return [member](T& target, const Json& value, FieldContext& ctx) { return ReadColor(value, target.*member, ctx); };
}

} // namespace Engine::UI
