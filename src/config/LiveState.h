#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/lumora/GameEnums.h"

namespace Cfg
{

// The configuration's queries read a little live game state: the facility levels of the running
// districts, the collection buff sums and the saved record. The owners register these sources at
// start-up; the configuration never includes their layers.

class FacilityLevelSource
{
public:
    virtual ~FacilityLevelSource() = default;
    // The level of the district's main body; nothing when the district has no controller.
    virtual std::optional<std::int32_t> MainBodyLevel(std::int32_t districtId) const = 0;
    // The level of one of its facilities; nothing when that controller was never created.
    virtual std::optional<std::int32_t> FacilityLevel(std::int32_t districtId,
                                                      std::int32_t facilityId) const = 0;
    // A number that moves on whenever any answer above may have changed, so totals over every
    // level can be kept between changes; nothing where the source cannot tell, and then every
    // total is summed afresh.
    virtual std::optional<std::uint64_t> LevelsRevision() const { return std::nullopt; }
};

class CollectBuffSource
{
public:
    virtual ~CollectBuffSource() = default;
    // The sum of the buff values of a kind over the unlocked elite managers and collections.
    virtual float GetCollectBuff(::Lumora::CollectBuffType type) const = 0;
};

class RecordQuerySource
{
public:
    virtual ~RecordQuerySource() = default;
    virtual bool HasAssistant(std::int32_t assistantId) const = 0;
    virtual std::int32_t GetGiftPackBuyCountLeft(const std::string& iapId) const = 0;
};

// The registered sources. A query that needs one before it is registered throws a ConfigError.
class LiveState
{
public:
    static void SetFacilityLevels(const FacilityLevelSource* source);
    static void SetCollectBuffs(const CollectBuffSource* source);
    static void SetRecord(const RecordQuerySource* source);

    static const FacilityLevelSource& FacilityLevels();
    // Moves on with every registration of a level source, so nothing kept from one source is
    // taken for another's.
    static std::uint64_t FacilityLevelsGeneration();
    static const CollectBuffSource& CollectBuffs();
    static const RecordQuerySource& Record();
};

} // namespace Cfg
