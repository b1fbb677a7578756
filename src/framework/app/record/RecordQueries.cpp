/*
 * Forwards both lookups to RecordManager's live record at call time, so answers follow later
 * changes without a cached copy.
 */
#include "framework/app/record/RecordQueries.h"

#include "framework/app/record/RecordManager.h"

namespace Corvane
{

bool RecordQueries::HasAssistant(std::int32_t assistantId) const
{
    return RecordManager::Data().HasAssistant(assistantId);
}

std::int32_t RecordQueries::GetGiftPackBuyCountLeft(const std::string& iapId) const
{
    return RecordManager::Data().GetGiftPackBuyCountLeft(iapId);
}

} // namespace Corvane
