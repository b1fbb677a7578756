/*
 * Holds the shared material and the shader globals as function-local statics, each built on first
 * use.
 */
#include "engine/render/Material.h"

namespace Engine
{

const std::shared_ptr<Material>& Material::Shared()
{
    static const std::shared_ptr<Material> shared = std::make_shared<Material>("Shared");
    return shared;
}

NamedValues& ShaderGlobals::Values()
{
    static NamedValues globals;
    return globals;
}

} // namespace Engine
