#pragma once

#include "simulation/services/Seam.h"

namespace Lumora
{

// The shop as the game start and the simulation see it. Installed by the shop layer.
class ShopService
{
public:
    virtual ~ShopService() = default;

    // A return from the background shows no loading page while the shop is open.
    virtual bool IsShopOpen()
    {
        NoteStandIn("ShopService", "IsShopOpen");
        return false;
    }

    static ShopService& Get() { return Seam<ShopService>::Get(); }
};

inline void InstallShopService(std::shared_ptr<ShopService> service)
{
    Seam<ShopService>::Install(std::move(service));
}

} // namespace Lumora
