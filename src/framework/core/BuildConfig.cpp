/*
 * Fills the build settings from a JSON object, then lets the kind of build overrule the Debug
 * value just read. A --debug request is remembered in a process-wide flag, so it takes effect
 * whether it comes before or after the asset is loaded.
 */
#include "framework/core/BuildConfig.h"

#include <atomic>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/core/ConfigAssetJson.h"

namespace Corvane
{

namespace
{
std::atomic<bool> debugRequested{false};
}

void BuildConfig::FromJson(const nlohmann::json& json)
{
    ConfigAssetJson::RequireObject(json, ClassName);
    ConfigAssetJson::Read(json, "Debug", Debug);
    ConfigAssetJson::Read(json, "Language", Language);
    ConfigAssetJson::Read(json, "SceneName", SceneName);
    ConfigAssetJson::Read(json, "ReferenceResolution", ReferenceResolution);
    ConfigAssetJson::Read(json, "IsScreenShotMode", IsScreenShotMode);
    ConfigAssetJson::Read(json, "SaveKey", SaveKey);
    ApplyBuildKind();
}

void BuildConfig::ApplyBuildKind()
{
    if (!IsDebugBuild())
        Debug = false;
    else if (debugRequested)
        Debug = true;
}

void BuildConfig::RequestDebugFromCommandLine()
{
    if (!IsDebugBuild())
    {
        Engine::Log::Warning("BuildConfig: --debug is ignored in a release build");
        return;
    }
    // Set before Instance(), so a FromJson run by a load there already sees it; the call below
    // covers an asset loaded earlier.
    debugRequested = true;
    if (BuildConfig* config = Instance())
        config->ApplyBuildKind();
}

bool BuildConfig::IsDebug()
{
    BuildConfig* config = Instance();
    return config != nullptr && config->Debug;
}

} // namespace Corvane
