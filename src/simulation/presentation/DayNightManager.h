#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Singleton.h"
#include "simulation/presentation/DayNightCurves.h"
#include "simulation/presentation/MaterialAlphaPulse.h"

namespace Lumora
{

enum class DayNightState : std::int32_t
{
    Day = 0,
    Night = 1,
};

// The cinema's look over the day: every game minute the night colour and the night ratio of the
// time of day go to the shaders; the ratio rising above 0.8 turns the cinema to night (the street
// lamps pulse, night-only groups show) and falling below 0.2 turns it back to day.
class DayNightManager : public Corvane::Singleton<DayNightManager>
{
public:
    // ---- scene fields
    FloatCurve nightRatioCurve;
    ColorGradient colorGradient;
    // Resource path of the ground mask: a grey grid {"width", "height", "values"} whose value
    // says how strongly night darkens that part of the ground (1 fully, 0 not at all).
    std::string maskMap;
    float maskHalfLength = 600.0f;
    // The street lamps: every mesh renderer under this object shares the lamp material.
    Engine::SceneObject* streetLamp = nullptr;
    float streetLampAnimAlpha = 0.5f;
    float streetLampAnimDuration = 1.0f;

    static constexpr const char* NightRatio = "_NightRatio";
    static constexpr const char* NightColor = "_NightColor";
    static constexpr const char* MaskMap = "_MaskMap";
    static constexpr const char* MaskHalfLength = "_MaskHalfLength";

    static DayNightState CurState() { return curState; }

    void Init();
    bool IsInitted() const { return isInitted; }
    // Evaluates the curves at the stored hour and minute.
    void SetNightColor();

    std::int32_t HourOfDay() const { return hourOfDay; }
    std::int32_t MinuteOfHour() const { return minuteOfHour; }
    const MaterialAlphaPulse& LampPulse() const { return lampPulse; }
    const Engine::MaterialPtr& LampMaterial() const { return lampMaterial; }

    // The time of day of a clock reading: 0 at midnight, 0.5 at noon.
    static float TimeOfDay(std::int32_t hour, std::int32_t minute);
    // The texture of a mask resource, loaded once per path; none when it cannot be read.
    static std::optional<std::uint32_t> LoadMaskTexture(const std::string& path);

    static void Register();

protected:
    void OnFrame() override;

private:
    void PrepareLampPulse();

    static inline DayNightState curState = DayNightState::Day;

    Engine::MaterialPtr lampMaterial;
    MaterialAlphaPulse lampPulse;
    std::int32_t hourOfDay = -1;
    std::int32_t minuteOfHour = -1;
    bool isInitted = false;
};

} // namespace Lumora
