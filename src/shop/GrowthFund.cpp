/*
 * Works out the state of each growth fund step and pays its diamonds. The caller passes in the
 * rating, which FundRating reads from the district table, and the record holds the unlock, the
 * claimed marks and the balance. ClaimFundStep asks StateOfFundStep again before paying, so a step
 * already marked claimed yields 0.
 */
#include "shop/GrowthFund.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "config/lumora/ConfigEnums.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "framework/app/record/RecordData.h"
#include "simulation/DistrictsManager.h"

namespace Lumora
{

namespace
{
const Cfg::Lumora::FundData* FundRow(std::int32_t index)
{
    // The index is a position in the table's row list, not an id stored in the row.
    const auto& rows = Cfg::Lumora::TableManager::TbFund().DataList();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    return rows[static_cast<std::size_t>(index)];
}
} // namespace

FundStepState StateOfFundStep(Corvane::RecordData& record, std::int32_t index, std::int32_t rating)
{
    const auto* row = FundRow(index);
    // A missing row also counts as Locked, so any other state guarantees that the row exists.
    // ClaimFundStep depends on this when it dereferences the row unchecked.
    if (!record.isFundUnlock || row == nullptr)
        return FundStepState::Locked;
    if (record.IsFundGetted(index))
        return FundStepState::Claimed;
    return rating >= row->Rank ? FundStepState::Ready : FundStepState::Unready;
}

std::int32_t ClaimFundStep(Corvane::RecordData& record, std::int32_t index, std::int32_t rating)
{
    if (StateOfFundStep(record, index, rating) != FundStepState::Ready)
        return 0;
    const std::int32_t amount = FundRow(index)->Diamond;
    // Added in 64 bits so the sum cannot overflow before the cap is applied. The full amount is
    // returned even when the cap cuts the gain: 50 below the cap, a step of 100 adds 50 and still
    // answers 100.
    const std::int64_t sum = static_cast<std::int64_t>(record.Diamond()) + amount;
    record.SetDiamond(static_cast<std::int32_t>(std::min<std::int64_t>(sum, Corvane::RecordData::CurrencyCap)));
    record.SetFundGetted(index, true);
    return amount;
}

std::int32_t FundRating()
{
    // Before the districts start there is no rating to read.
    const DistrictsManager* districts = DistrictsManager::Existing();
    if (districts == nullptr || !districts->IsInitted())
        return 0;
    const double rating =
        Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(Cfg::Lumora::FacilityDataType::Rating);
    // NaN would pass through the clamp below, and converting it to an integer is undefined.
    if (!std::isfinite(rating))
        return 0;
    // Clamped before the cast, since converting an out-of-range double is undefined as well. A
    // rating of 12.9 becomes 12, and -3.5 becomes 0.
    return static_cast<std::int32_t>(
        std::clamp(std::trunc(rating), 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

} // namespace Lumora
