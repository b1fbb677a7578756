#pragma once

#include <functional>

#include "engine/ui/Selectable.h"
#include "framework/app/pages/FrameworkWidgets.h"
#include "framework/core/services/VideoSceneId.h"

namespace Lumora
{

// The shop's rewarded-video buttons poll whether a video is there: the refresh on the button
// (taken or added) calls back, switched off until the button is shown.
Corvane::UIRefresh* AttachVideoRefresh(Engine::UI::Button* button, std::function<void()> callback);
// Shows the button's face for a video there or not ("hasAds" / "noAds" under it unless given),
// its green look, and reports the button shown for its placement.
void ShowVideoAvailability(Engine::UI::Button* button, Corvane::VideoSceneId placement,
                           Engine::SceneObject* hasFace = nullptr, Engine::SceneObject* noFace = nullptr);
// A tap on a free-box video button: the placement's video for the page, and once it has been
// watched one free box is taken and `open` shows the box.
void WatchVideoForFreeBox(Engine::Component& page, Corvane::VideoSceneId placement, std::function<void()> open);

} // namespace Lumora
