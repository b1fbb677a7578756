/*
 * Helpers with which page code fills labels and wires buttons by path or handle, tolerating
 * templates that lack some of them.
 */
#include "ui/services/PageBinding.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/core/localization/Loc.h"

namespace Lumora
{

void ApplyTerms(Engine::SceneObject& root, std::span<const TermLabel> labels)
{
    for (const TermLabel& label : labels)
    {
        Engine::SceneObject* object = root.FindChild(label.path);
        // A missing child and a child without a Text component both end as null and share one
        // warning.
        auto* text = object != nullptr ? object->GetComponent<Engine::UI::Text>() : nullptr;
        if (text == nullptr)
        {
            Engine::Log::Warning("{}: no label {}", root.Name(), label.path);
            continue;
        }
        // The term is looked up once per call, so a later language change needs another call.
        text->SetText(Corvane::Loc::GetText(label.term));
    }
}

void OnPress(const Engine::Handle<Engine::UI::Button>& button, std::function<void()> action)
{
    if (Engine::UI::Button* target = button.Get())
        target->onClick.AddListener(std::move(action));
}

} // namespace Lumora
