#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "config/LiveState.h"

namespace ConfigTest
{

// Serves the configuration's text resources from memory: every table starts as an empty array
// and the game assets as empty objects (their defaults). Restores the resources and drops the
// loaded assets when it goes.
class FixtureResources
{
public:
    FixtureResources();
    ~FixtureResources();
    FixtureResources(const FixtureResources&) = delete;
    FixtureResources& operator=(const FixtureResources&) = delete;

    // A table document by class name ("TbCars").
    void SetTable(const std::string& className, const nlohmann::json& rows);
    void SetText(const std::string& path, std::optional<std::string> text);
    // Publishes the fixture's tables through TableManager::Init.
    void LoadTables();

    const std::map<std::string, std::string>& Texts() const { return texts_; }

private:
    std::map<std::string, std::string> texts_;
};

// A level entry with every value at 0, then the given members.
nlohmann::json Level(const nlohmann::json& overrides = nlohmann::json::object());
// A facility row with the given level entries.
nlohmann::json Facility(std::int32_t id, std::int32_t type, const nlohmann::json& levels);
nlohmann::json District(std::int32_t id, std::int32_t type, const nlohmann::json& facilityIds);

class FakeLevels : public Cfg::FacilityLevelSource
{
public:
    FakeLevels() { Cfg::LiveState::SetFacilityLevels(this); }
    ~FakeLevels() override { Cfg::LiveState::SetFacilityLevels(nullptr); }

    std::map<std::int32_t, std::int32_t> mainBody;                         // district → level
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> facility; // (district, facility)

    std::optional<std::int32_t> MainBodyLevel(std::int32_t districtId) const override;
    std::optional<std::int32_t> FacilityLevel(std::int32_t districtId, std::int32_t facilityId) const override;
    std::optional<std::uint64_t> LevelsRevision() const override { return revision; }

    std::optional<std::uint64_t> revision; // none: every total is summed afresh
};

class FakeBuffs : public Cfg::CollectBuffSource
{
public:
    FakeBuffs() { Cfg::LiveState::SetCollectBuffs(this); }
    ~FakeBuffs() override { Cfg::LiveState::SetCollectBuffs(nullptr); }

    std::map<std::int32_t, float> values;

    float GetCollectBuff(::Lumora::CollectBuffType type) const override;
};

class FakeRecord : public Cfg::RecordQuerySource
{
public:
    FakeRecord() { Cfg::LiveState::SetRecord(this); }
    ~FakeRecord() override { Cfg::LiveState::SetRecord(nullptr); }

    std::map<std::int32_t, bool> assistants;
    std::map<std::string, std::int32_t> packsLeft;

    bool HasAssistant(std::int32_t assistantId) const override;
    std::int32_t GetGiftPackBuyCountLeft(const std::string& iapId) const override;
};

} // namespace ConfigTest
