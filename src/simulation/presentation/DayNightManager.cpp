/*
 * Feeds the night colour, night ratio and ground mask to the global shader values and pulses the
 * street lamps at night. Init has to run first: it sets the mask, builds the lamp material and
 * takes the first clock reading from the record data. From then on OnFrame compares the stored
 * hour and minute with the record and calls SetNightColor on a difference, which evaluates both
 * curves and may switch the state. That state is static, so other components read it without an
 * instance.
 */
#include "simulation/presentation/DayNightManager.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/schedule/Time.h"
#include "framework/app/record/RecordManager.h"

namespace Lumora
{
namespace
{
constexpr float NightAbove = 0.8f;
constexpr float DayBelow = 0.2f;
} // namespace

float DayNightManager::TimeOfDay(std::int32_t hour, std::int32_t minute)
{
    // 18:30 gives (0.5 + 18) / 24, about 0.771.
    return (static_cast<float>(minute) / 60.0f + static_cast<float>(hour)) / 24.0f;
}

std::optional<std::uint32_t> DayNightManager::LoadMaskTexture(const std::string& path)
{
    // Only successful loads enter this cache, so a path that failed is tried again on the next
    // call.
    static std::map<std::string, std::uint32_t> loaded;
    if (path.empty())
        return std::nullopt;
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    const auto* document = Engine::Resources::LoadJson(path);
    if (document == nullptr)
        return std::nullopt;
    const auto width = document->value("width", 0);
    const auto height = document->value("height", 0);
    const auto values = document->find("values");
    // The range tests come before the casts to size_t, so a negative side never reaches the
    // product.
    if (width <= 0 || height <= 0 || width > 1024 || height > 1024 || values == document->end() ||
        !values->is_array() || values->size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    {
        Engine::Log::Warning("DayNightManager: mask {} needs width × height values", path);
        return std::nullopt;
    }
    Engine::Image image;
    image.width = width;
    image.height = height;
    image.pixels.reserve(values->size() * 4);
    for (const auto& value : *values)
    {
        // A cell that is not a number counts as 1, the full level. A level of 0.5 becomes 127.5
        // and rounds to 128.
        const float level = value.is_number() ? std::clamp(value.get<float>(), 0.0f, 1.0f) : 1.0f;
        const auto grey = static_cast<std::uint8_t>(std::lround(level * 255.0f));
        image.pixels.insert(image.pixels.end(), {grey, grey, grey, 255});
    }
    const std::uint32_t id = Engine::TextureStore::Shared().Add(std::move(image));
    loaded.emplace(path, id);
    return id;
}

void DayNightManager::Init()
{
    Engine::NamedValues& globals = Engine::ShaderGlobals::Values();
    // Without a mask the global is removed, so a texture set by an earlier Init does not linger.
    if (const auto texture = LoadMaskTexture(maskMap))
        globals.SetTexture(MaskMap, *texture);
    else
        globals.Remove(MaskMap);
    globals.SetFloat(MaskHalfLength, maskHalfLength * 0.5f);
    // The static state outlives an instance, so it goes back to Day; SetNightColor below then
    // treats a start at night as a switch and plays the pulse. PrepareLampPulse has to come before
    // that call, or there would be no new pulse to play.
    curState = DayNightState::Day;
    PrepareLampPulse();

    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    hourOfDay = record.GameHour;
    minuteOfHour = record.GameMinute;
    SetNightColor();
    isInitted = true;
}

void DayNightManager::PrepareLampPulse()
{
    lampPulse.Kill();
    lampMaterial.reset();
    if (streetLamp == nullptr)
        return;
    std::vector<Engine::MeshRenderer*> renderers;
    streetLamp->GetComponentsInChildren<Engine::MeshRenderer>(renderers, true);
    if (renderers.empty())
        return;
    // The lamps share one material of their own, so the pulse never fades anything else.
    const Engine::MaterialPtr& first = renderers.front()->material;
    // Lamps on the shared material, or on none, pass on neither name nor values; the new material
    // then keeps its initial ones.
    const bool own = first && first != Engine::Material::Shared();
    lampMaterial = std::make_shared<Engine::Material>(own ? first->Name() : std::string("StreetLamp"));
    if (own)
        lampMaterial->Values() = first->Values();
    // The reference above points at the front renderer's own material pointer, which this loop
    // overwrites, so the name and values are copied beforehand.
    for (Engine::MeshRenderer* renderer : renderers)
        renderer->material = lampMaterial;
    lampPulse.Start(lampMaterial, lampMaterial->Tint().a, streetLampAnimAlpha, streetLampAnimDuration, true);
}

void DayNightManager::SetNightColor()
{
    const float t = TimeOfDay(hourOfDay, minuteOfHour);
    Engine::NamedValues& globals = Engine::ShaderGlobals::Values();
    globals.SetColor(NightColor, colorGradient.Evaluate(t));
    const float ratio = nightRatioCurve.Evaluate(t);
    globals.SetFloat(NightRatio, ratio);

    // The gap between the thresholds prevents flicker: a ratio of 0.5 keeps whichever state holds,
    // and a ratio equal to either threshold switches nothing.
    if (curState == DayNightState::Night && ratio < DayBelow)
    {
        curState = DayNightState::Day;
        lampPulse.Pause();
    }
    else if (ratio > NightAbove && curState == DayNightState::Day)
    {
        curState = DayNightState::Night;
        lampPulse.Play();
    }
}

void DayNightManager::OnFrame()
{
    lampPulse.Advance(Engine::Time::DeltaTime());
    if (!isInitted)
        return;
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    // The hour branch stores the minute too, so going from 9:59 to 10:00 evaluates the curves once
    // and the minute test below finds no difference.
    if (record.GameHour != hourOfDay)
    {
        hourOfDay = record.GameHour;
        minuteOfHour = record.GameMinute;
        SetNightColor();
    }
    if (record.GameMinute != minuteOfHour)
    {
        minuteOfHour = record.GameMinute;
        SetNightColor();
    }
}

void DayNightManager::Register()
{
    Engine::ComponentRegistry::Register<DayNightManager>("DayNightManager")
        .FieldSetter("nightRatioCurve",
                     [](DayNightManager& manager, const Engine::Json& value, Engine::FieldContext& ctx)
                     { return FloatCurve::Read(value, manager.nightRatioCurve, ctx); })
        .FieldSetter("colorGradient",
                     [](DayNightManager& manager, const Engine::Json& value, Engine::FieldContext& ctx)
                     { return ColorGradient::Read(value, manager.colorGradient, ctx); })
        .Field("maskMap", &DayNightManager::maskMap)
        .Field("maskHalfLength", &DayNightManager::maskHalfLength)
        .Field("streetLamp", &DayNightManager::streetLamp)
        .Field("streetLampAnimAlpha", &DayNightManager::streetLampAnimAlpha)
        .Field("streetLampAnimDuration", &DayNightManager::streetLampAnimDuration);
}

} // namespace Lumora
