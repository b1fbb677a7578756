/*
 * Binds the field names of JSON templates to the render components, so that ComponentRegistry can
 * fill a component from data. Plain members are bound by pointer; values that need converting go
 * through the Read functions, which return true once the value is stored and otherwise report
 * through FieldContext::Fail. ReadColor is the parser behind the camera, tint and emitter colours,
 * and both mesh readers end in MeshBuilder::FromJson.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/CameraComponent.h"
#include "engine/render/Colliders.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

namespace Engine
{
namespace
{
// Tries a hex string first, then an array of exactly four numbers: [1, 0.5, 0, 1] is taken as r,
// g, b, a, while [1, 0.5, 0] fails on its size. A string that does not parse is no array either,
// so it ends at the same message.
bool ReadColor(const Json& value, Color& out, FieldContext& ctx)
{
    if (value.is_string() && MeshBuilder::ParseHexColor(value.get<std::string>(), out))
        return true;
    // Read into a scratch vector, so a half-read array does not reach out.
    glm::vec4 channels(1.0f);
    if (value.is_array() && value.size() == 4 && FieldReader<glm::vec4>::Read(value, channels, ctx))
    {
        out = {channels.r, channels.g, channels.b, channels.a};
        return true;
    }
    return ctx.Fail("a colour is \"#RRGGBB[AA]\" or [r, g, b, a]");
}

// A file that cannot be loaded leaves the renderer's mesh as it was; one without a usable part
// sets it to null.
bool ReadModel(MeshRenderer& renderer, const Json& value, FieldContext& ctx)
{
    if (!value.is_string())
        return ctx.Fail("model is a resource path");
    const std::string path = value.get<std::string>();
    const auto* document = Resources::LoadJson(path);
    if (!document)
        return ctx.Fail("model " + path + " cannot be read");
    renderer.mesh = MeshBuilder::FromJson(*document, path);
    return renderer.mesh != nullptr || ctx.Fail("model " + path + " has no usable part");
}

// Wraps the inline list in an object under "parts", so that inline shapes and model files share
// one builder. The owner's name goes where ReadModel passes the path.
bool ReadParts(MeshRenderer& renderer, const Json& value, FieldContext& ctx)
{
    Json document = Json::object();
    document["parts"] = value;
    renderer.mesh = MeshBuilder::FromJson(document, renderer.Owner().Name());
    return renderer.mesh != nullptr || ctx.Fail("parts hold no usable shape");
}

// The shared material's name means the shared material; any other name makes a material of the renderer's own.
bool ReadMaterial(MeshRenderer& renderer, const Json& value, FieldContext& ctx)
{
    if (!value.is_string())
        return ctx.Fail("material is a name");
    const std::string name = value.get<std::string>();
    // Two renderers naming the same other material get one each, so tinting one leaves the other
    // alone.
    renderer.material = name == Material::SharedName() ? Material::Shared() : std::make_shared<Material>(name);
    return true;
}

// With no material, or the shared one, this first makes one named after the owner, since setting
// _Color on the shared material would recolour everything drawn with it. ReadMaterial replaces the
// pointer, so the colour has to be read after the material or it is lost.
bool ReadTint(MeshRenderer& renderer, const Json& value, FieldContext& ctx)
{
    Color color;
    if (!ReadColor(value, color, ctx))
        return false;
    if (!renderer.material || renderer.material == Material::Shared())
        renderer.material = std::make_shared<Material>(renderer.Owner().Name());
    renderer.material->Values().SetColor("_Color", color);
    return true;
}
// [{"time": 0, "count": 12}, ...]
bool ReadBursts(ParticleEmitter& emitter, const Json& value, FieldContext& ctx)
{
    if (!value.is_array())
        return ctx.Fail("bursts is a list of {\"time\": seconds, \"count\": n}");
    // Filled aside and moved in at the end, so one bad entry leaves the emitter's bursts
    // untouched; an empty list clears them.
    std::vector<ParticleEmitter::Burst> bursts;
    for (const Json& entry : value)
    {
        ParticleEmitter::Burst burst;
        // If a FieldReader left its own message, that one is kept over the general one.
        if (!entry.is_object() || !entry.contains("time") || !entry.contains("count") ||
            !FieldReader<float>::Read(entry["time"], burst.time, ctx) ||
            !FieldReader<int>::Read(entry["count"], burst.count, ctx))
            return ctx.error.empty() ? ctx.Fail("a burst is {\"time\": seconds, \"count\": n}") : false;
        bursts.push_back(burst);
    }
    emitter.bursts = std::move(bursts);
    return true;
}

// The member is a template argument, so one body yields a plain setter function for each colour.
template <Color ParticleEmitter::*Member>
bool ReadEmitterColor(ParticleEmitter& emitter, const Json& value, FieldContext& ctx)
{
    return ReadColor(value, emitter.*Member, ctx);
}
} // namespace

void RegisterRenderComponents()
{
    ComponentRegistry::Register<CameraComponent>("Camera")
        .Field("orthographicSize", &CameraComponent::orthographicSize)
        .Field("nearClip", &CameraComponent::nearClip)
        .Field("farClip", &CameraComponent::farClip)
        .Field("cullingMask", &CameraComponent::cullingMask)
        .Field("isMain", &CameraComponent::isMain)
        .FieldSetter("clearColor", [](CameraComponent& camera, const Json& value, FieldContext& ctx) {
            return ReadColor(value, camera.clearColor, ctx);
        });
    // Both model and parts set the mesh, so the one read last wins when a template has both.
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer")
        .FieldSetter("model", ReadModel)
        .FieldSetter("parts", ReadParts)
        .FieldSetter("material", ReadMaterial)
        .FieldSetter("color", ReadTint);
    ComponentRegistry::Register<BoxCollider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    ComponentRegistry::Register<SphereCollider>("SphereCollider")
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter")
        .Field("space", &ParticleEmitter::space)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("duration", &ParticleEmitter::duration)
        .Field("looping", &ParticleEmitter::looping)
        .Field("playOnAwake", &ParticleEmitter::playOnAwake)
        .Field("useUnscaledTime", &ParticleEmitter::useUnscaledTime)
        .Field("deactivateWhenDone", &ParticleEmitter::deactivateWhenDone)
        .Field("rateOverTime", &ParticleEmitter::rateOverTime)
        .FieldSetter("bursts", ReadBursts)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("startSpeed", &ParticleEmitter::startSpeed)
        .Field("startSize", &ParticleEmitter::startSize)
        .Field("endSizeFactor", &ParticleEmitter::endSizeFactor)
        .FieldSetter("startColor", ReadEmitterColor<&ParticleEmitter::startColor>)
        .FieldSetter("endColor", ReadEmitterColor<&ParticleEmitter::endColor>)
        .Field("shapeBox", &ParticleEmitter::shapeBox)
        .Field("direction", &ParticleEmitter::direction)
        .Field("spreadAngle", &ParticleEmitter::spreadAngle)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("randomSeed", &ParticleEmitter::randomSeed);
}

} // namespace Engine
