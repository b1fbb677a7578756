#pragma once

#include "config/LiveState.h"

namespace Corvane
{

// The saved record as the configuration's shop queries read it (owned assistants, gift packs
// left). RecordManager registers one when it has loaded the record.
class RecordQueries final : public Cfg::RecordQuerySource
{
public:
    bool HasAssistant(std::int32_t assistantId) const override;
    // Asking about a product for the first time stores its count, as the record itself does.
    std::int32_t GetGiftPackBuyCountLeft(const std::string& iapId) const override;
};

} // namespace Corvane
