/*
 * Fills three callbacks of the page manager, so that pages reach the record and analytics without
 * holding either.
 */
#include "framework/app/startup/RecordPageServices.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"

namespace Corvane
{

void InstallRecordPageServices()
{
    PageServices& services = UIManager::Services();
    // Data() is called inside the lambda, so each query sees the value current at that moment.
    services.getDiamonds = [] { return static_cast<std::int64_t>(RecordManager::Data().Diamond()); };
    services.setDiamonds = [](std::int64_t diamonds) {
        // The page manager works in 64 bits; the record keeps 32 (and caps the top itself).
        const std::int64_t stored = std::clamp<std::int64_t>(diamonds, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max());
        // The clamp makes this cast exact: 3000000000 is passed on as 2147483647 and does not wrap
        // to a negative number.
        RecordManager::Data().SetDiamond(static_cast<std::int32_t>(stored));
    };
    services.onShopEnter = [](std::string_view entry) { AnalyticsUtil::OnShopEnter(entry); };
}

} // namespace Corvane
