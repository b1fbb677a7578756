#pragma once

#include <string>

#include "engine/resources/ComponentRegistry.h"
#include "framework/app/pages/UIBasePage.h"

namespace Corvane
{

// Registers the UI toolkit and the framework's page widgets with the component registry.
void RegisterPageComponents();

// Registers a page class with the fields every page template may set.
template <typename T>
Engine::ComponentTypeBuilder<T> RegisterPage(std::string name)
{
    auto builder = Engine::ComponentRegistry::Register<T>(std::move(name));
    builder.Field("IsPopUp", &UIBasePage::IsPopUp);
    return builder;
}

} // namespace Corvane
