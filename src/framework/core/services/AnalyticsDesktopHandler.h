#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/core/services/SdkReadinessCheck.h"
#include "framework/core/services/ServiceHandlers.h"

namespace Corvane
{

// The desktop analytics back end: every event, user property and attribution token becomes one
// JSON line in "analytics.log" in the persistent data directory, and is kept in memory too.
// A readiness check runs on a worker thread at Init, as the device SDK's does; attribution events
// are also recorded as SDK events once it has reported ready.
class AnalyticsDesktopHandler : public Singleton<AnalyticsDesktopHandler>, public IAnalyticsHandler
{
public:
    static constexpr std::string_view LogFileName = "analytics.log";

    void Init() override;
    void AdjustEvent(std::string_view token) override;
    void OVYEvent(std::string_view eventName, const AnalyticsParams* params) override;
    void OVYUserSetOnce(const AnalyticsParams* params) override;
    void OVYUserSet(const AnalyticsParams* params) override;
    void OVYUserAdd(const AnalyticsParams* params) override;

    // The lines written this run, oldest first.
    const std::vector<std::string>& Lines() const { return lines; }
    static bool IsAnalyticsSdkReady() { return readiness.IsReady(); }
    // Waits for the readiness check (tests).
    void WaitForReadiness() { readiness.Wait(); }
    std::filesystem::path LogPath() const;

protected:
    // The facade lets go of a back end that dies with its run, so the next run makes its own.
    void OnDestroyed() override;

private:
    void Write(std::string_view kind, std::string_view name, const AnalyticsParams* params);

    std::vector<std::string> lines;
    // The log stays open between events, each line flushed as it is written; it is opened anew
    // when the persistent data folder moves.
    std::ofstream log;
    std::filesystem::path logPath;
    static inline SdkReadinessCheck readiness;
};

} // namespace Corvane
