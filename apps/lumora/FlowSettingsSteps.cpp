/*
 * Types into page inputs and checks settings, language, the cinema's sign and a label's font
 * material, holding no state of its own between calls. Act and Expect each match the kind against
 * the few they know and return nullopt for the rest, which leaves the step to other families.
 * Widgets are looked up by path afresh on every call, so a page closed since an earlier step is
 * reported as a failure instead of being reached through a stale pointer.
 */
#include "FlowSettingsSteps.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/DefaultLanguage.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/localization/LanguageManager.h"
#include "simulation/DistrictsManager.h"

namespace Lumora
{

namespace
{

Engine::SceneObject* PageWidget(const std::string& path)
{
    // Null both when no root canvas exists and when the path matches nothing, so callers need a
    // single test.
    Engine::UI::Canvas* root = Corvane::UIManager::RootCanvas();
    return root != nullptr ? root->Owner().FindChild(path) : nullptr;
}

} // namespace

std::optional<FlowStepFamily::Step> FlowSettingsSteps::Act(const std::string& kind, const nlohmann::json& step,
                                                           std::string& reason)
{
    if (kind != "type")
        return std::nullopt;
    const std::string path = step.at("path");
    Engine::SceneObject* widget = PageWidget(path);
    auto* input = widget != nullptr ? widget->GetComponent<Engine::UI::InputField>() : nullptr;
    // A missing widget, a widget without an input field and an input that is not interactable all
    // fail alike, before any text is changed.
    if (input == nullptr || !input->IsInteractable())
        return reason = "no text input to type into at " + path, Step::Failed;
    input->SetText(step.at("text").get<std::string>());
    return Step::Done;
}

std::optional<bool> FlowSettingsSteps::Expect(const std::string& kind, const nlohmann::json& step,
                                              std::string& failure) const
{
    if (kind == "preference")
    {
        const std::string key = step.at("key");
        const bool wanted = step.at("equals").get<bool>();
        // A setting never written reads as the game's own default, which the step names.
        const bool stored = Corvane::GameSettingsPrefs::GetBool(key, step.value("ifUnset", false));
        // The finding is written before the comparison and whatever its result, so it must
        // describe what was found and not claim a mismatch.
        failure = fmt::format("the setting {} is {}", key, stored);
        return stored == wanted;
    }
    if (kind == "language")
    {
        const std::string selected(Corvane::DefaultLanguageName(Corvane::LanguageManager::SelectedLanguage()));
        failure = "the language in use is " + selected;
        return selected == step.at("equals").get<std::string>();
    }
    if (kind == "sign")
    {
        const DistrictsManager* districts = DistrictsManager::Existing();
        const std::string shown = districts != nullptr ? districts->cinemaName : "";
        failure = "the sign reads " + shown;
        // The manager is tested again because without it the shown name is empty, and a step that
        // expects an empty name would otherwise pass.
        return districts != nullptr && shown == step.at("equals").get<std::string>();
    }
    if (kind == "fontMaterial")
    {
        const std::string path = step.at("path");
        Engine::SceneObject* widget = PageWidget(path);
        const auto* label = widget != nullptr ? widget->GetComponent<Engine::UI::Text>() : nullptr;
        if (label == nullptr)
            return failure = "no label at " + path, false;
        failure = fmt::format("{} draws with the font material \"{}\"", path, label->fontMaterial);
        return label->fontMaterial == step.at("equals").get<std::string>();
    }
    return std::nullopt;
}

} // namespace Lumora
