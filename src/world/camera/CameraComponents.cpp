/*
 * Registers the world camera's components under the type names and field keys that templates use.
 * Most keys map straight to public members. The shape of the bounds is instead read by two
 * functions that check the JSON first and then go through the setters of CameraBounds.
 */
#include "world/camera/CameraComponents.h"

#include "engine/render/RenderComponents.h"
#include "engine/resources/ComponentRegistry.h"
#include "world/camera/CameraAnchorProvider.h"
#include "world/camera/CameraBounds.h"
#include "world/camera/CameraController.h"
#include "world/camera/OrthoCamera.h"

namespace Lumora
{
namespace
{
// Parses both corners into locals and hands them over only when both were read, so a faulty entry
// leaves the bounds as they were.
bool ReadRectangle(CameraBounds& bounds, const Engine::Json& value, Engine::FieldContext& ctx)
{
    glm::vec2 min(0.0f);
    glm::vec2 max(0.0f);
    // The order of the tests matters: the keys are checked before they are indexed. If a field
    // reader has already left an error, that more exact message is kept, and the general one is
    // used only when there is none.
    if (!value.is_object() || !value.contains("min") || !value.contains("max") ||
        !Engine::FieldReader<glm::vec2>::Read(value["min"], min, ctx) ||
        !Engine::FieldReader<glm::vec2>::Read(value["max"], max, ctx))
        return ctx.error.empty() ? ctx.Fail("rectangle is {\"min\": [x, z], \"max\": [x, z]}") : false;
    // Swapped corners are accepted here, since SetRectangle sorts them.
    bounds.SetRectangle(min, max);
    return true;
}

// Works like ReadRectangle, with the added rule that the radius must be above 0. This is stricter
// than SetCircle, which turns a negative radius into 0.
bool ReadCircle(CameraBounds& bounds, const Engine::Json& value, Engine::FieldContext& ctx)
{
    glm::vec2 center(0.0f);
    float radius = 0.0f;
    if (!value.is_object() || !value.contains("center") || !value.contains("radius") ||
        !Engine::FieldReader<glm::vec2>::Read(value["center"], center, ctx) ||
        !Engine::FieldReader<float>::Read(value["radius"], radius, ctx) || radius <= 0.0f)
        return ctx.error.empty() ? ctx.Fail("circle is {\"center\": [x, z], \"radius\": r > 0}") : false;
    bounds.SetCircle(center, radius);
    return true;
}
} // namespace

void RegisterCameraComponents()
{
    Engine::RegisterRenderComponents();
    // The strings are the template keys: renaming a member is harmless, but changing its string
    // breaks the templates that use it.
    Engine::ComponentRegistry::Register<OrthoCamera>("OrthoCamera")
        .Field("groundHeight", &OrthoCamera::groundHeight)
        .Field("verticalOffset", &OrthoCamera::verticalOffset)
        .Field("speed", &OrthoCamera::speed)
        .Field("sizeMinMax", &OrthoCamera::sizeMinMax)
        .Field("maxTranslationSpeed", &OrthoCamera::maxTranslationSpeed)
        .Field("enableTranslationInertia", &OrthoCamera::enableTranslationInertia)
        .Field("translationInertiaForce", &OrthoCamera::translationInertiaForce)
        .Field("translationMaxIntertia", &OrthoCamera::translationMaxIntertia)
        .Field("followRadiusMultiplier", &OrthoCamera::followRadiusMultiplier)
        .Field("focusTweenDuration", &OrthoCamera::focusTweenDuration)
        .Field("focusEase", &OrthoCamera::focusEase)
        .Field("focusRadiusMultiplier", &OrthoCamera::focusRadiusMultiplier);
    // The shape has no public member, so both of its keys go through setters. If a template gives
    // both, the one applied last decides, and a collider on the object replaces either when
    // TakeShapeFromCollider runs.
    Engine::ComponentRegistry::Register<CameraBounds>("CameraBounds")
        .Field("mode", &CameraBounds::mode)
        .Field("edgeElasticity", &CameraBounds::edgeElasticity)
        .FieldSetter("rectangle", ReadRectangle)
        .FieldSetter("circle", ReadCircle);
    // Values left out of a template keep the defaults of the class, such as 40 for LowFPS.
    Engine::ComponentRegistry::Register<CameraController>("CameraController")
        .Field("CameraMainBodyBoarderPercent", &CameraController::CameraMainBodyBoarderPercent)
        .Field("CameraNormalBoarderPercent", &CameraController::CameraNormalBoarderPercent)
        .Field("LowFPS", &CameraController::LowFPS);
    Engine::ComponentRegistry::Register<CameraAnchorProvider>("CameraAnchorProvider")
        .Field("top", &CameraAnchorProvider::top)
        .Field("bottom", &CameraAnchorProvider::bottom)
        .Field("bottomScreeningRoom", &CameraAnchorProvider::bottomScreeningRoom);
}

} // namespace Lumora
