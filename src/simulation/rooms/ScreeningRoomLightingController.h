#pragma once

#include "simulation/FacilityController.h"

namespace Engine
{
class MeshRenderer;
}

namespace Lumora
{

class ScreeningRoomInfo;

// The light of a screening room: its light part (a part whose material is a "_Light" one) is on
// exactly while the room of the facility's district shows a movie.
class ScreeningRoomLightingController : public FacilityController
{
public:
    static constexpr float CheckInterval = 0.5f;

    void OnModelUpdate(Engine::SceneObject& model) override;
    void ManualUpdate() override;
    void CheckDisplayLight();

    Engine::MeshRenderer* Lighting() const { return lighting; }

    static void Register();

private:
    float checkTime = 2.0f;
    Engine::MeshRenderer* lighting = nullptr;
    ScreeningRoomInfo* screeningRoomInfo = nullptr;
};

} // namespace Lumora
