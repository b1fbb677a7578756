#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "framework/core/ConfigAssetSingleton.h"
#include "framework/core/DefaultLanguage.h"

namespace Corvane
{

// How this build runs: debug switch, first language, game scene, UI reference resolution,
// screenshot mode, and the key of the save file. Read from data/GooglePlay/BuildConfig.json.
class BuildConfig : public ConfigAssetSingleton<BuildConfig>
{
public:
    static constexpr std::string_view ClassName = "BuildConfig";

    // Shipped data sets it false. Only a debug build can turn it on (the data, or --debug);
    // a release build always reads false whatever the data says.
    bool Debug = true;
    DefaultLanguage Language = DefaultLanguage::FollowSystem;
    std::string SceneName = "Game";
    glm::vec2 ReferenceResolution{720.0f, 1280.0f};
    bool IsScreenShotMode = false;
    // 32 hexadecimal characters; their UTF-8 bytes are the save file's AES-256 key. A secret of
    // the build: never log or show it.
    std::string SaveKey;

    void FromJson(const nlohmann::json& json);

    // The --debug flag: turns Debug on in debug builds, now and for a later load. Ignored (with a
    // warning) in release builds.
    static void RequestDebugFromCommandLine();
    static constexpr bool IsDebugBuild()
    {
#ifdef LUMORA_DEBUG_BUILD
        return true;
#else
        return false;
#endif
    }

    // Debug of the loaded asset, false when it is missing.
    static bool IsDebug();

private:
    void ApplyBuildKind();
};

} // namespace Corvane
