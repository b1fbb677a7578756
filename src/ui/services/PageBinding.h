#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"

namespace Lumora
{

// A label of a page template and the term it shows.
struct TermLabel
{
    std::string_view path;
    std::string_view term;
};

// Fills each label under `root` with its term in the current language; a missing label is logged.
void ApplyTerms(Engine::SceneObject& root, std::span<const TermLabel> labels);

// Adds the action to the button's clicks; a button the template lacks is skipped.
void OnPress(const Engine::Handle<Engine::UI::Button>& button, std::function<void()> action);

} // namespace Lumora
