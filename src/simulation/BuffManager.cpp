#include "simulation/BuffManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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
    ClampSavedOfflineHours();
}

namespace
{
// What any set of assistants of one effect kind could add together: the sum of the negative
// shares and the sum of the positive ones.
struct EffectRange
{
    float lowest = 0.0f;
    float highest = 0.0f;
};

template <typename Share>
EffectRange AssistantEffectRange(float kind, Share share)
{
    EffectRange range;
    for (const auto* row : Cfg::Lumora::TableManager::TbAssistant().DataList())
    {
        if (row->Effect.x != kind || !std::isfinite(row->Effect.y))
            continue;
        const float value = share(row->Effect.y);
        (value < 0.0f ? range.lowest : range.highest) += value;
    }
    return range;
}
} // namespace

// The saved bonus is outside input: it is held within what buying any set of assistants could
// give, so a damaged save pays neither negative nor endless income.
void BuffManager::ClampSavedProfitBonus()
{
    const EffectRange range = AssistantEffectRange(2.0f, [](float y) { return y * 0.01f; });
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const float saved = record.exProfitPermanent;
    if (std::isfinite(saved) && saved >= range.lowest && saved <= range.highest)
        return;
    const float held = std::isfinite(saved) ? std::clamp(saved, range.lowest, range.highest) : 0.0f;
    Engine::Log::Warning("BuffManager: the saved profit bonus {} is outside {}..{} that assistants can give; using {}",
                         saved, range.lowest, range.highest, held);
    record.exProfitPermanent = held;
}

// The saved offline hours are outside input as well: held between the one hour every player has
// and what all assistants and the buffs unlocked now can add, so a damaged save neither pays
// days of offline earnings nor leaves the player none.
void BuffManager::ClampSavedOfflineHours()
{
    const EffectRange range = AssistantEffectRange(1.0f, [](float y) { return static_cast<float>(TruncateToInt(y)); });
    const std::int32_t collected = RoundToInt(GetCollectBuff(CollectBuffType::OfflineMaxTime));
    const std::int64_t lowest = std::min<std::int64_t>(1, 1 + static_cast<std::int64_t>(range.lowest));
    const std::int64_t highest =
        std::max<std::int64_t>(lowest, 1 + static_cast<std::int64_t>(range.highest) + std::max(collected, 0));
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const std::int32_t saved = record.maxOffLineDuration;
    if (saved >= lowest && saved <= highest)
        return;
    const auto held = static_cast<std::int32_t>(std::clamp<std::int64_t>(saved, lowest, highest));
    Engine::Log::Warning("BuffManager: the saved offline hours {} are outside {}..{} that assistants and buffs can give; "
                         "using {}",
                         saved, lowest, highest, held);
    record.maxOffLineDuration = held;
}

void BuffManager::OnDestroyed()
{
    Cfg::LiveState::SetCollectBuffs(nullptr);
    Singleton::OnDestroyed();
}

} // namespace Lumora
