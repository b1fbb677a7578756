/*
 * Links the saved record and the analytics in both directions. One class lets the reports pull
 * balances, counters and dates from RecordManager::Data() when they ask; the other receives the
 * key changes and the second-day event that the record pushes through RecordHooks. Neither keeps a
 * copy of the record, so a report sees its current values. InstallRecordAnalytics puts both in
 * place, and calls made before it do not reach these classes.
 */
#include "framework/app/record/RecordAnalytics.h"

#include <cmath>
#include <memory>

#include "config/ConfigError.h"
#include "config/assets/GameConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "framework/core/AppConfig.h"
#include "framework/app/record/RecordData.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsManager.h"
#include "framework/core/services/AnalyticsUtil.h"

namespace Corvane
{
namespace
{

class RecordAnalyticsState final : public AnalyticsGameState
{
public:
    std::int32_t Cash() const override { return RecordManager::Data().Cash(); }
    std::int32_t Diamonds() const override { return RecordManager::Data().Diamond(); }

    // A rating that is NaN or infinite is reported as 0, because converting it to an integer is
    // undefined; a finite one loses its fraction, so 12.9 is reported as 12.
    std::int32_t Rank() const override
    {
        try
        {
            float rating = Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(
                Cfg::Lumora::FacilityDataType::Rating);
            return std::isfinite(rating) ? static_cast<std::int32_t>(rating) : 0;
        }
        catch (const Cfg::ConfigError& error)
        {
            // Before the districts exist there is no rank to report yet; say so once.
            static bool told = false;
            // The flag is static, so a rank asked for many times before the tables are ready logs
            // one line in the run.
            if (!told)
                Engine::Log::Info("Analytics reports rank 0 until the districts exist: {}", error.what());
            told = true;
            return 0;
        }
    }

    std::int32_t KeyCount(std::int32_t keyType) const override { return RecordManager::Data().GetKeyCount(keyType); }

    std::int32_t InitDiamondCount() const override
    {
        const ::Lumora::GameConfig* config = ::Lumora::GameConfig::Instance();
        return config ? config->InitDiamondCount : 0;
    }

    std::int32_t GetCounter(const std::string& id) override { return RecordManager::Data().GetAnalyticsData(id); }
    void SetCounter(const std::string& id, std::int32_t value) override
    {
        RecordManager::Data().SetAnalytics(0, id, value);
    }

    bool IsNoAds() const override { return RecordManager::Data().isNoAds; }
    bool IsFirstDay() const override { return RecordManager::Data().IsFirstDay(); }
    bool IsIn3Day() const override { return RecordManager::Data().IsIn3Day(); }
    void SynDate(const std::string& today) override { RecordManager::Data().SynDate(today); }
    void MarkAttPopDue() override
    {
        // Moves only from 0 to 1, so a state already advanced that day is not set back;
        // RecordData::SetNewDate returns it to 0.
        if (RecordManager::Data().attPopDailyState == 0)
            RecordManager::Data().attPopDailyState = 1;
    }
};

class RecordAnalyticsReports final : public IRecordAnalytics
{
public:
    void OnKeyChange(std::int32_t keyType, std::int32_t count) override { AnalyticsUtil::OnKeyChange(keyType, count); }

    void SendSecondDayEvent() override
    {
        // AppConfig may be absent; the event is then still passed on, without a token.
        const AppConfig* app = AppConfig::Instance();
        AnalyticsManager::AdjustSetEvent(app ? app->GetAttributionToken("second_day_login") : std::string());
    }
};

} // namespace

void InstallRecordAnalytics()
{
    AnalyticsUtil::SetGameState(std::make_shared<RecordAnalyticsState>());
    RecordHooks::SetAnalytics(std::make_shared<RecordAnalyticsReports>());
}

} // namespace Corvane
