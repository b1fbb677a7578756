#pragma once

namespace Lumora
{

// Registers the mock ad canvas and the three app dialogs with the component registry.
void RegisterAppServicePages();

// The mock ad back end draws its ads on the canvas made from "UI/AdsDummyCanvas".
void InstallAdsDummyCanvas();

} // namespace Lumora
