#pragma once

#include <memory>

#include "simulation/services/WorldUIService.h"

namespace Lumora
{

// The world labels as the simulation and the tutorial reach them: every show goes to the scene's
// one WorldUI; the reward flights start with the scene's FlyItemManager.
class WorldLabelsService final : public WorldUIService
{
public:
    // Registers the label components the templates name and answers the service to install.
    static std::shared_ptr<WorldUIService> Create();

    void Init() override;
    void InitFlyItems() override;
    Engine::Handle<Engine::SceneObject> ShowQueueCountDown(FacilityController& facility) override;
    void ShowInteractiveCountDown(CustomerController& customer) override;
    void ShowBuildingCountDown(FacilityController& mainBody) override;
    void ShowEmojiLineUp(CustomerController& customer) override;
    void ShowEmojiWaitMovie(CustomerController& customer) override;
    void ShowEmojiHappy(CustomerController& customer) override;
    void ShowEmojiChair(CustomerController& customer) override;
    void ShowEmojiScreeningRoom(CustomerController& customer) override;
    void ShowCheckoutCash(FacilityCustomer& customer, std::int32_t amount) override;
    Engine::Handle<Engine::SceneObject> ShowStar(std::int32_t facilityId, const glm::vec3& position) override;
    void ReclaimAllStar() override;
};

// The label and flip-book components by the names the templates use.
void RegisterWorldLabelComponents();

} // namespace Lumora
