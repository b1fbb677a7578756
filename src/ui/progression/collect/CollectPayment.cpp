#include "ui/progression/collect/CollectPayment.h"

#include <string>

#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"

namespace Lumora
{

bool PayDiamondsFor(std::int32_t price, std::string_view reason, const std::function<void()>& purchase)
{
    if (Corvane::RecordManager::Data().Diamond() < price)
    {
        Corvane::UIManager::CheckDiamondEnough(price);
        return false;
    }
    const std::string why(reason);
    return Corvane::UIManager::ConfirmDiamondUse(price, [price, why, &purchase] {
        if (purchase)
            purchase();
        Corvane::AnalyticsUtil::OvyDiamondUse(price, why);
    });
}

} // namespace Lumora
