#pragma once

#include "simulation/services/ShopService.h"

namespace Lumora
{

// The shop as the game start and the simulation see it: whether its page is open.
class ShopGameService final : public ShopService
{
public:
    bool IsShopOpen() override;
};

void InstallShopGameService();

} // namespace Lumora
