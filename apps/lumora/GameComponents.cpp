/*
 * Runs the component registrations of the engine's UI, the camera, the framework, the simulation
 * and the pages in one fixed order, before the first scene is loaded.
 */
#include "GameComponents.h"

#include "engine/ui/UiComponents.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/app/startup/StartupComponents.h"
#include "simulation/game/SimulationComponents.h"
#include "ui/UiPages.h"
#include "world/camera/CameraComponents.h"

namespace Lumora
{

void RegisterGameComponents()
{
    Engine::UI::RegisterComponents();
    RegisterCameraComponents();
    Corvane::RegisterStartupComponents();
    Corvane::RegisterPageComponents();
    RegisterSimulationComponents();
    RegisterUiPages();
}

} // namespace Lumora
