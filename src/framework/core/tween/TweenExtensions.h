#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "framework/core/tween/TweenCase.h"

namespace Corvane
{

// Tweens on a target, started at once. Each throws std::out_of_range when its list is full;
// check TweenManager::HasRoom first where that must not happen.
class TweenExtensions
{
public:
    static std::shared_ptr<TweenCaseTransfomScale> MDOScale(Engine::SceneObject* tweenObject, glm::vec3 resultValue,
                                                            float time, bool unscaledTime = false,
                                                            TweenType tweenType = TweenType::PerFrame)
    {
        return StartConfiguredTween(std::make_shared<TweenCaseTransfomScale>(tweenObject, resultValue), time, unscaledTime, tweenType);
    }

    // A UI group (public `alpha`).
    template <typename Group>
    static std::shared_ptr<TweenCaseCanvasGroupFade<Group>> MDOFade(Group* tweenObject, float resultValue, float time,
                                                                    bool unscaledTime = false,
                                                                    TweenType tweenType = TweenType::PerFrame)
    {
        return StartConfiguredTween(std::make_shared<TweenCaseCanvasGroupFade<Group>>(tweenObject, resultValue), time, unscaledTime,
                     tweenType);
    }

    // An audio source (public `volume`).
    template <typename Source>
    static std::shared_ptr<TweenCaseAudioSourceVolume<Source>> MDOVolume(Source* tweenObject, float resultValue,
                                                                         float time, bool unscaledTime = false,
                                                                         TweenType tweenType = TweenType::PerFrame)
    {
        return StartConfiguredTween(std::make_shared<TweenCaseAudioSourceVolume<Source>>(tweenObject, resultValue), time,
                     unscaledTime, tweenType);
    }
};

} // namespace Corvane
