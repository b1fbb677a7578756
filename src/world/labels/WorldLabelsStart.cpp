// Kept apart from the labels' seam: the start sequence's services header declares service
// classes of its own and the two are not included together.
#include "world/labels/WorldLabelsStart.h"

#include <memory>

#include "simulation/game/GameServices.h"

namespace Lumora
{
namespace
{
class WorldLabelsStartStep final : public WorldUIService
{
public:
    void InitWorldUI() override { InitWorldLabels(); }
};
} // namespace

void InstallWorldLabelsStart()
{
    GameServices::SetWorldUI(std::make_shared<WorldLabelsStartStep>());
}

} // namespace Lumora
