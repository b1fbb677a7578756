/*
 * Fills a dropdown with the enabled language names and makes a picked one current. Enabling the
 * component selects the present language and subscribes; a later change arrives in OnValueChanged,
 * which reads the name back from the dropdown's options by index.
 */
#include "framework/core/localization/SetLanguageDropdown.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/localization/LocalizationManager.h"

namespace Corvane
{

void SetLanguageDropdown::OnEnabled()
{
    auto* dropdown = Owner().GetComponent<Engine::UI::Dropdown>();
    if (dropdown == nullptr)
    {
        Engine::Log::Warning("SetLanguageDropdown: {} has no dropdown", Owner().Name());
        return;
    }
    dropdown_ = Engine::Handle<Engine::UI::Dropdown>(dropdown);
    const std::string current = LocalizationManager::CurrentLanguage();
    LocalizationManager::EnsureLoaded();
    std::vector<std::string> names = LocalizationManager::EnabledLanguageNames();
    const auto at = std::find(names.begin(), names.end(), current);
    // Worked out before names is moved from; -1 means the current language is not among the
    // enabled ones.
    const int index = at == names.end() ? -1 : static_cast<int>(at - names.begin());
    dropdown->SetOptions(std::move(names));
    // Set without notice, so filling the list does not run OnValueChanged and switch the language.
    dropdown->SetValueWithoutNotify(index);
    // The handler of an earlier enable goes first, or one pick would run two handlers.
    dropdown->onValueChanged.RemoveListener(listener_);
    listener_ = dropdown->onValueChanged.AddListener([this](int picked) { OnValueChanged(picked); });
}

void SetLanguageDropdown::OnValueChanged(int index)
{
    Engine::UI::Dropdown* dropdown = dropdown_.Get();
    if (dropdown == nullptr)
        return;
    if (index < 0)
    {
        index = 0;
        dropdown->SetValueWithoutNotify(index);
    }
    Engine::Log::Info("{}", index);
    const auto& options = dropdown->Options();
    if (static_cast<std::size_t>(index) >= options.size())
    {
        Engine::Log::Warning("SetLanguageDropdown: no language at {} of {}", index, options.size());
        return;
    }
    const std::string& name = options[static_cast<std::size_t>(index)];
    // A name the lookup does not know is passed on as it stands.
    if (auto language = LocalizationManager::FindSupportedLanguage(name))
        LocalizationManager::SetCurrentLanguage(*language);
    else
        LocalizationManager::SetCurrentLanguage(name);
    Engine::Log::Info("{}", LocalizationManager::CurrentLanguage());
}

} // namespace Corvane
