/*
 * Guards a diamond spend in two steps, a balance check and then a confirmation, and runs the
 * purchase before reporting the spend.
 */
#include "ui/progression/collect/CollectPayment.h"

#include <string>

#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "ui/shop/offers/DiamondBuyPop.h"

namespace Lumora
{

bool PayDiamondsFor(std::int32_t price, std::string_view reason, const std::function<void()>& purchase)
{
    if (!DiamondBuyPop::CheckDiamondEnough(price))
        return false;
    // The callback gets its own copy of the text, since a string_view does not keep it alive.
    const std::string why(reason);
    return Corvane::UIManager::ConfirmDiamondUse(price, [price, why, &purchase] {
        if (purchase)
            purchase();
        Corvane::AnalyticsUtil::OvyDiamondUse(price, why);
    });
}

} // namespace Lumora
