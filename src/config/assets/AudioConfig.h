#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/core/ConfigAssetSingleton.h"

namespace Lumora
{

// The music tracks and named sound clips, read from GooglePlay/AudioConfig. Clips are resource
// paths ("Audio/<name>").
class AudioConfig : public Corvane::ConfigAssetSingleton<AudioConfig>
{
public:
    static constexpr std::string_view ClassName = "AudioConfig";

    std::vector<std::string> GameBGM;
    std::string GuideBGM;
    std::string UIBack;
    std::string ProgressSpeedUp;
    std::string StarPop;
    std::string BuildingComplete;
    std::string BusWhistle;
    std::string ClickUI;
    std::string ClickBuilding;
    std::string CloseUI;
    std::string EarnMoney;
    std::string GetMoney;
    std::string GetGem;
    std::string GetKey;
    std::string GetStar;
    std::string GetPack;
    std::string BoxDrop;
    std::string BoxOpen;
    std::string OpenChest;
    std::string VantleNormal;
    std::string VantleRare;
    std::string VantleEpic;
    std::string VantleLegend;
    std::string MovieStart;
    std::string TaskComplete;
    std::string UpgradeItem;
    std::string UpgradeMovie;
    std::string VantleLineUnlock;

    // One of the game tracks, uniformly; none without tracks.
    std::optional<std::string> GetRandomMusic() const;

    void FromJson(const nlohmann::json& json);
};

} // namespace Lumora
