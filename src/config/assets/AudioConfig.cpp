/*
 * Fills the music list and the named clip paths from one JSON object, and picks a random track
 * from that list on request. GameBGM starts out empty, so GetRandomMusic has nothing to offer
 * until the list has been filled.
 */
#include "config/assets/AudioConfig.h"

#include <nlohmann/json.hpp>

#include "config/assets/AssetJson.h"
#include "framework/core/ListExtensions.h"

namespace Lumora
{

using Cfg::AssetJson::Read;

std::optional<std::string> AudioConfig::GetRandomMusic() const
{
    const std::string* track = Corvane::ListExtensions::GetRandomItem(GameBGM);
    // A null pointer means no track was picked. It has to be tested before the dereference below,
    // and the caller then gets an empty optional instead of an empty path.
    if (track == nullptr)
        return std::nullopt;
    // Returns a copy, so the result stays valid even if GameBGM is filled again later.
    return *track;
}

void AudioConfig::FromJson(const nlohmann::json& json)
{
    Cfg::AssetJson::RequireObject(json, ClassName);
    Read(json, "GameBGM", GameBGM);
    Read(json, "GuideBGM", GuideBGM);
    Read(json, "UIBack", UIBack);
    Read(json, "ProgressSpeedUp", ProgressSpeedUp);
    Read(json, "StarPop", StarPop);
    Read(json, "BuildingComplete", BuildingComplete);
    Read(json, "BusWhistle", BusWhistle);
    Read(json, "ClickUI", ClickUI);
    Read(json, "ClickBuilding", ClickBuilding);
    Read(json, "CloseUI", CloseUI);
    Read(json, "EarnMoney", EarnMoney);
    Read(json, "GetMoney", GetMoney);
    Read(json, "GetGem", GetGem);
    Read(json, "GetKey", GetKey);
    Read(json, "GetStar", GetStar);
    Read(json, "GetPack", GetPack);
    Read(json, "BoxDrop", BoxDrop);
    Read(json, "BoxOpen", BoxOpen);
    Read(json, "OpenChest", OpenChest);
    Read(json, "VantleNormal", VantleNormal);
    Read(json, "VantleRare", VantleRare);
    Read(json, "VantleEpic", VantleEpic);
    Read(json, "VantleLegend", VantleLegend);
    Read(json, "MovieStart", MovieStart);
    Read(json, "TaskComplete", TaskComplete);
    Read(json, "UpgradeItem", UpgradeItem);
    Read(json, "UpgradeMovie", UpgradeMovie);
    Read(json, "VantleLineUnlock", VantleLineUnlock);
}

} // namespace Lumora
