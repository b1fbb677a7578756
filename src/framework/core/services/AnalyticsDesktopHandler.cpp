/*
 * Records analytics calls as JSON lines, in memory and appended to a log file. The public event
 * and user-property methods differ only in the kind, name and parameters they pass to Write, which
 * builds the line, stores it and then tries the file. Init starts the readiness check, and
 * AdjustEvent adds a second line once that check has passed.
 */
#include "framework/core/services/AnalyticsDesktopHandler.h"
#include "framework/core/services/AnalyticsManager.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"

namespace Corvane
{

std::filesystem::path AnalyticsDesktopHandler::LogPath() const
{
    return Engine::Files::PersistentDataDir() / std::string(LogFileName);
}

void AnalyticsDesktopHandler::Init()
{
    Engine::Log::Info("AnalyticsDesktopHandler Init");
    // The desktop has no SDK to wait for: the check succeeds at once, on the worker all the same.
    readiness.Start([] { return true; }, "AnalyticsDesktopHandler");
}

void AnalyticsDesktopHandler::Write(std::string_view kind, std::string_view name, const AnalyticsParams* params)
{
    // The ordered type keeps insertion order, so lines read time, kind, name, params.
    nlohmann::ordered_json line;
    line["time"] = Engine::WallClock::Now().ToDateTimeText();
    line["kind"] = kind;
    // User-property calls pass an empty name, and their lines have no "name" key.
    if (!name.empty())
        line["name"] = name;
    // A null map leaves "params" out, while an empty map is written as {}.
    if (params != nullptr)
    {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *params)
            values[key] = value;
        line["params"] = std::move(values);
    }
    // An indent of -1 keeps the object on one line. The replace handler substitutes invalid UTF-8;
    // the default one would throw out of an analytics call.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Kept before the file is touched, so Lines() has the entry even when the log cannot be
    // opened.
    lines.push_back(text);

    std::filesystem::path path = LogPath();
    if (!log.is_open() || path != logPath)
    {
        log.close();
        // Closing a stream that is not open sets its fail bit, which is cleared before the new
        // open.
        log.clear();
        logPath = path;
        Engine::Files::CreateDirectories(path.parent_path());
        log.open(path, std::ios::app | std::ios::binary);
    }
    if (!log)
    {
        Engine::Log::Warning("AnalyticsDesktopHandler: cannot append to {}", path.string());
        // Left closed so that the next Write finds it not open and tries again.
        log.close();
        return;
    }
    log << text << '\n';
    log.flush();
}

void AnalyticsDesktopHandler::AdjustEvent(std::string_view token)
{
    Engine::Log::Info("AdjustEvent  eventId: {}", token);
    Write("attribution", token, nullptr);
    // A token sent before the check has passed yields one line, and one sent after it yields two.
    // Earlier tokens are not replayed.
    if (readiness.IsReady())
        Write("sdk_event", token, nullptr);
}

void AnalyticsDesktopHandler::OVYEvent(std::string_view eventName, const AnalyticsParams* params)
{
    Engine::Log::Info("OVYEvent  eventId: {}", eventName);
    Write("event", eventName, params);
}

void AnalyticsDesktopHandler::OVYUserSetOnce(const AnalyticsParams* params)
{
    Write("user_set_once", {}, params);
}

void AnalyticsDesktopHandler::OVYUserSet(const AnalyticsParams* params)
{
    Write("user_set", {}, params);
}

void AnalyticsDesktopHandler::OVYUserAdd(const AnalyticsParams* params)
{
    Write("user_add", {}, params);
}

void AnalyticsDesktopHandler::OnDestroyed()
{
    // The facade is cleared only if it still points here, so a back end installed in the meantime
    // stays.
    if (AnalyticsManager::Handler() == this)
        AnalyticsManager::SetHandler(nullptr);
    Singleton<AnalyticsDesktopHandler>::OnDestroyed();
}

} // namespace Corvane
