#pragma once

#include <memory>
#include <string>

#include "engine/render/MaterialValue.h"

namespace Engine
{

// How a surface is shaded: its name and named values. The lit shader reads "_Color" (a tint
// multiplied into the vertex colours) and "_Emission" (a colour added after lighting); other
// values travel with the material for whoever asks for them by name.
class Material
{
public:
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    NamedValues& Values() { return values_; }
    const NamedValues& Values() const { return values_; }

    Color Tint() const { return values_.GetColor("_Color", Color::White()); }
    Color Emission() const { return values_.GetColor("_Emission", Color::Clear()); }
    // "_CastShadow" 0 keeps a surface's shadow off the ground (figures with a shadow of their own).
    bool CastsShadow() const { return values_.GetFloat("_CastShadow", 1.0f) != 0.0f; }

    // The one material that models share unless they ask for their own; the game names it, and a
    // template's "material" of that name means this one.
    static const std::shared_ptr<Material>& Shared();
    static const std::string& SharedName() { return Shared()->Name(); }
    static void SetSharedName(std::string name) { Shared()->name_ = std::move(name); }

private:
    std::string name_;
    NamedValues values_;
};

using MaterialPtr = std::shared_ptr<Material>;

// Values every shader sees, such as the day-and-night "_NightRatio" and "_NightColor".
class ShaderGlobals
{
public:
    static NamedValues& Values();
};

} // namespace Engine
