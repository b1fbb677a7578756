#include "simulation/BuffManager.h"

#include <algorithm>
#include <cmath>

#include "config/assets/GameConfig.h"
#include "config/lumora/TableClasses.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/SafeNumbers.h"

namespace Lumora
{

namespace
{
// A buff list indexed by a saved level: a level beyond the list is held at its last entry.
template <typename Row>
float BuffAtLevel(const Row& row, std::int32_t level, const char* kind)
{
    if (row.BuffValue.empty())
        return 0.0f;
    auto last = static_cast<std::int32_t>(row.BuffValue.size()) - 1;
    if (level < 0 || level > last)
    {
        std::int32_t clamped = std::clamp(level, 0, last);
        Engine::Log::Warning("BuffManager: saved level {} of {} {} is outside 0..{}; using {}", level, kind, row.Id,
                             last, clamped);
        level = clamped;
    }
    return row.BuffValue[static_cast<std::size_t>(level)];
}
} // namespace

float BuffManager::GetProfitRatioNow() const
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    float ratio = record.exProfitPermanent + 1.0f;
    if (record.IsBoostProfit())
    {
        auto* config = GameConfig::Instance();
        ratio += (config != nullptr ? config->BoostProfitPercent : 0.0f) * 0.01f;
    }
    return ratio;
}

float BuffManager::GetProfitPermanentRatio() const
{
    return Corvane::RecordManager::Data().exProfitPermanent + 1.0f;
}

void BuffManager::SynProfitAndOfflineBuff()
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    record.exProfitPermanent = 0.0f;
    record.maxOffLineDuration = 1;
    const auto& assistants = Cfg::Lumora::TableManager::TbAssistant().DataList();
    for (std::int32_t id : record.Assistants)
    {
        auto found = std::find_if(assistants.begin(), assistants.end(), [id](const auto* row) { return row->Id == id; });
        if (found == assistants.end())
        {
            Engine::Log::Warning("BuffManager: saved assistant {} is not in the assistant table; skipped", id);
            continue;
        }
        const glm::vec2& effect = (*found)->Effect;
        if (effect.x == 1.0f)
            record.maxOffLineDuration += TruncateToInt(effect.y);
        else if (effect.x == 2.0f)
            record.exProfitPermanent += effect.y * 0.01f;
    }
    record.maxOffLineDuration += RoundToInt(GetCollectBuff(CollectBuffType::OfflineMaxTime));
}

float BuffManager::GetCollectBuff(std::int32_t type) const
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    float total = 0.0f;
    for (const auto* row : Cfg::Lumora::TableManager::TbEliteManager().DataList())
    {
        if (row->BuffType != type)
            continue;
        const auto& saved = record.GetEliteManagerRecordData(row->Id);
        if (saved.isUnlock)
            total += BuffAtLevel(*row, saved.level, "elite manager");
    }
    for (const auto* row : Cfg::Lumora::TableManager::TbCollection().DataList())
    {
        if (row->BuffType != type)
            continue;
        const auto& saved = record.GetCollectionRecordData(row->Id);
        if (saved.isUnlock)
            total += BuffAtLevel(*row, saved.level, "collection");
    }
    return total;
}

float BuffManager::GetCollectBuff(CollectBuffType type) const
{
    return GetCollectBuff(static_cast<std::int32_t>(type));
}

void BuffManager::Init()
{
    Cfg::LiveState::SetCollectBuffs(this);
    ClampSavedProfitBonus();
}

// The saved bonus is outside input: it is held within what buying any set of assistants could
// give, so a damaged save pays neither negative nor endless income.
void BuffManager::ClampSavedProfitBonus()
{
    float lowest = 0.0f;
    float highest = 0.0f;
    for (const auto* row : Cfg::Lumora::TableManager::TbAssistant().DataList())
    {
        if (row->Effect.x != 2.0f || !std::isfinite(row->Effect.y))
            continue;
        const float share = row->Effect.y * 0.01f;
        (share < 0.0f ? lowest : highest) += share;
    }
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const float saved = record.exProfitPermanent;
    if (std::isfinite(saved) && saved >= lowest && saved <= highest)
        return;
    const float held = std::isfinite(saved) ? std::clamp(saved, lowest, highest) : 0.0f;
    Engine::Log::Warning("BuffManager: the saved profit bonus {} is outside {}..{} that assistants can give; using {}",
                         saved, lowest, highest, held);
    record.exProfitPermanent = held;
}

void BuffManager::OnDestroyed()
{
    Cfg::LiveState::SetCollectBuffs(nullptr);
    Singleton::OnDestroyed();
}

} // namespace Lumora
