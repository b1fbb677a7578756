#pragma once

#include "simulation/services/OfflineService.h"

namespace Lumora
{

// The offline earnings as the game start and the loading page reach them: the offline page.
class OffLinePageService final : public OfflineService
{
public:
    void OpenOffLinePage() override;
};

void InstallOffLinePage();

} // namespace Lumora
