/*
 * Keeps one file-level pointer per kind of live source: the setters replace it and the getters
 * hand it out as a reference. A getter called while its pointer is null throws a ConfigError
 * naming the missing source. The sources are not owned here, so each must outlive its
 * registration.
 */
#include "config/LiveState.h"

#include "config/ConfigError.h"

namespace Cfg
{
namespace
{

const FacilityLevelSource* facilityLevels = nullptr;
std::uint64_t facilityLevelsGeneration = 0;
const CollectBuffSource* collectBuffs = nullptr;
const RecordQuerySource* record = nullptr;

template <typename Source>
const Source& Require(const Source* source, const char* what)
{
    if (source == nullptr)
        throw ConfigError(std::string("no ") + what + " is registered yet");
    return *source;
}

} // namespace

void LiveState::SetFacilityLevels(const FacilityLevelSource* source)
{
    facilityLevels = source;
    // Counts even when null or the same pointer is set, so a total kept for a destroyed source
    // cannot pass for that of a new one at the same address.
    ++facilityLevelsGeneration;
}

std::uint64_t LiveState::FacilityLevelsGeneration() { return facilityLevelsGeneration; }
void LiveState::SetCollectBuffs(const CollectBuffSource* source) { collectBuffs = source; }
void LiveState::SetRecord(const RecordQuerySource* source) { record = source; }

const FacilityLevelSource& LiveState::FacilityLevels()
{
    return Require(facilityLevels, "source of facility levels (the districts register it)");
}

const CollectBuffSource& LiveState::CollectBuffs()
{
    return Require(collectBuffs, "source of collection buffs (the buff manager registers it)");
}

const RecordQuerySource& LiveState::Record()
{
    return Require(record, "source of record queries (the record manager registers it)");
}

} // namespace Cfg
