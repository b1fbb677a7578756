/*
 * Checks how typed rows are built from JSON objects, and the debug text that rows print. The rows
 * are constructed directly from a JSON value and a RowLocation, so no table or registry has to be
 * loaded. A typical case copies a valid row, changes one key, and expects either a normal read or
 * a ConfigError whose message contains a given part. The location passed in supplies the document
 * name and row index that the message reports.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/ConfigError.h"
#include "config/lumora/FacilityData.h"
#include "config/lumora/LegacyRows.h"
#include "config/lumora/LineData.h"
#include "config/lumora/ShopRows.h"
#include "config/lumora/DistrictData.h"
#include "config/lumora/VehicleRows.h"

namespace
{

using Cfg::ConfigError;
using Cfg::Lumora::RowLocation;
using nlohmann::json;

// A valid car row. It is built anew on each call, so a test may alter its copy freely.
json Car()
{
    return {{"id", 7}, {"speed", 3.5}, {"weight", 10}, {"passenger_count", 4}, {"prefab_path", "Cars/Car_7"}};
}

// One value for the weight key and its outcome. The field expected is compared when reads is true,
// and error when it is false.
struct NumberCase
{
    const char* name;
    // Held as json and not as a number, so that a case can also carry a string, null, a boolean or
    // an array.
    json weight;
    bool reads;
    std::int32_t expected;
    const char* error; // part of the message when it fails
};

class CarWeight : public testing::TestWithParam<NumberCase>
{
};

// Replaces the weight of a valid car and builds the row. A rejected value must produce a message
// with the document, the row index, the quoted key and the reason, so that a bad cell can be found
// from the text alone.
TEST_P(CarWeight, ReadsOnlyUnquotedNumbersThatFit32Bits)
{
    const NumberCase& c = GetParam();
    json row = Car();
    row["weight"] = c.weight;
    const RowLocation where{"lumora_tbcars", 4, {}};
    if (c.reads)
    {
        EXPECT_EQ(Cfg::Lumora::CarData(row, where).Weight, c.expected);
        return;
    }
    try
    {
        Cfg::Lumora::CarData car(row, where);
        // Reached just when the constructor accepted a value it had to reject. FAIL records that
        // and leaves the test.
        FAIL() << "read " << car.Weight;
    }
    catch (const ConfigError& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find("lumora_tbcars"), std::string::npos) << message;
        EXPECT_NE(message.find("row index 4"), std::string::npos) << message;
        EXPECT_NE(message.find("\"weight\""), std::string::npos) << message;
        EXPECT_NE(message.find(c.error), std::string::npos) << message;
    }
}

// Fractions are cut toward zero, so -2.9 reads as -2, where rounding down would give -3. Both
// 32-bit limits read, and one step past either fails; the LL suffix keeps those values 64 bits
// wide, so the reader has to reject them. NaN has no spelling in JSON text, but a json value in
// memory can hold it. The lambda turns each case name into a test name, so names need to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CarWeight,
    testing::Values(NumberCase{"truncated", 2.9, true, 2, ""},
                    NumberCase{"negative_truncated", -2.9, true, -2, ""},
                    NumberCase{"largest", 2147483647, true, 2147483647, ""},
                    NumberCase{"smallest", -2147483648LL, true, std::numeric_limits<std::int32_t>::min(), ""},
                    NumberCase{"quoted", "5", false, 0, "a string"},
                    NumberCase{"null", nullptr, false, 0, "null"},
                    NumberCase{"boolean", true, false, 0, "a boolean"},
                    NumberCase{"array", json::array({5}), false, 0, "an array"},
                    NumberCase{"above_32_bits", 2147483648LL, false, 0, "outside 32 bits"},
                    NumberCase{"below_32_bits", -2147483649LL, false, 0, "outside 32 bits"},
                    NumberCase{"huge_float", 1e12, false, 0, "outside 32 bits"},
                    NumberCase{"nan", std::nan(""), false, 0, "NaN"}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// A change applied to a valid row, with the message part it must cause.
struct RowCase
{
    const char* name;
    std::function<void(json&)> change;
    const char* error; // nullptr: the row reads
};

// Builds a Row from a changed copy of base and compares the outcome with the case. Because base
// itself stays untouched, changes from one case do not pile up in the next. An exception of
// another type than ConfigError is not caught here and fails the calling test.
template <typename Row>
void ExpectRowCase(const json& base, const RowCase& c)
{
    json row = base;
    c.change(row);
    const RowLocation where{"lumora_test", 2, {}};
    if (c.error == nullptr)
    {
        EXPECT_NO_THROW(Row(row, where)) << c.name;
        return;
    }
    try
    {
        Row read(row, where);
        // ADD_FAILURE marks the test as failed but goes on, so the remaining cases of the caller
        // still run.
        ADD_FAILURE() << c.name << " was read";
    }
    catch (const ConfigError& error)
    {
        EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos)
            << c.name << ": " << error.what();
    }
}

TEST(RowReader, CarKeysMustBePresentWithTheirKind)
{
    // 1e39 is a valid double but lies above the largest float, about 3.4e38, so speed reports it
    // like a value that is no number.
    const RowCase cases[] = {
        {"extra members are ignored", [](json& r) { r["colour"] = "red"; }, nullptr},
        {"missing key", [](json& r) { r.erase("speed"); }, "\"speed\": missing"},
        {"text as number", [](json& r) { r["prefab_path"] = 5; }, "\"prefab_path\": expected a string"},
        {"float beyond 32 bits", [](json& r) { r["speed"] = 1e39; }, "\"speed\": expected a number"},
    };
    for (const RowCase& c : cases)
        ExpectRowCase<Cfg::Lumora::CarData>(Car(), c);
}

TEST(RowReader, FacilityVectorsAndLevelEntries)
{
    // Two level entries, so that a case can break the entry at index 1 and check that the message
    // counts entries from 0.
    const json base = ConfigTest::Facility(1001, 1001, json::array({ConfigTest::Level(), ConfigTest::Level()}));
    // Messages lead to the exact spot: a vector names its missing member, and a nested key is
    // written with its entry, as in level_info[1].cost_power. An empty level list is accepted.
    const RowCase cases[] = {
        {"vector without z", [](json& r) { r["camera_pos"].erase("z"); }, "\"camera_pos\": member \"z\" missing"},
        {"vector as array", [](json& r) { r["camera_pos"] = json::array({1, 2, 3}); }, "\"camera_pos\": expected an object"},
        {"vector member quoted", [](json& r) { r["camera_pos"]["y"] = "2"; }, "member \"y\""},
        {"no level entries", [](json& r) { r["level_info"] = json::array(); }, nullptr},
        {"level entry is a number", [](json& r) { r["level_info"] = json::array({5}); }, "level_info[0]: expected an object"},
        {"bad key inside an entry", [](json& r) { r["level_info"][1]["cost_power"] = "x"; },
         "\"level_info[1].cost_power\": expected a number"},
        {"entry key missing", [](json& r) { r["level_info"][0].erase("capacity"); }, "\"level_info[0].capacity\": missing"},
    };
    for (const RowCase& c : cases)
        ExpectRowCase<Cfg::Lumora::FacilityData>(base, c);
}

TEST(RowReader, ListsFailAtTheirFirstBadElement)
{
    // The innermost braces make one object with x and y, so rewards is an array of one element.
    // With one brace layer fewer it would become an array of two arrays.
    const json pack = {{"id", 1}, {"iap_id", "BeginnerPack"}, {"rewards", json::array({{{"x", 1}, {"y", 100}}})},
                       {"discount", 50}, {"price", 0.99}, {"purchase_time", 1}, {"refresh", 0}};
    const RowCase packCases[] = {
        {"no rewards", [](json& r) { r["rewards"] = json::array(); }, nullptr},
        {"reward without y", [](json& r) { r["rewards"] = json::array({{{"x", 1}}}); }, "\"rewards[0]\": member \"y\" missing"},
    };
    for (const RowCase& c : packCases)
        ExpectRowCase<Cfg::Lumora::GiftPackData>(pack, c);

    const json line = {{"id", 1}, {"type", 1001}, {"next_type", json::array({2001})},
                       {"second_type", json::array()}, {"third_type", json::array()}};
    // In the list 2001, "3001" the first element reads and the second is quoted, so the message
    // must name index 1. A bare number in place of a list is refused and not taken as a list of
    // one.
    const RowCase lineCases[] = {
        {"kind quoted in a list", [](json& r) { r["next_type"] = json::array({2001, "3001"}); },
         "\"next_type[1]\": expected a number"},
        {"list given as a number", [](json& r) { r["third_type"] = 4001; }, "\"third_type\": expected an array"},
    };
    for (const RowCase& c : lineCases)
        ExpectRowCase<Cfg::Lumora::LineData>(line, c);
}

TEST(RowReader, EnumerationsAreTruncatedAndKeptWithoutRangeTest)
{
    json row = ConfigTest::Facility(0, 0, json::array({ConfigTest::Level()}));
    row["id"] = -3.9;
    row["type"] = 1001.7;
    const Cfg::Lumora::FacilityData facility(row, {});
    EXPECT_EQ(facility.Id, -3);
    EXPECT_EQ(facility.Type, Cfg::Lumora::FacilityType::EntranceSquareMainBody);

    const json elite = {{"id", 1}, {"road_type", 7}, {"preview_icon", ""}, {"preview_desc_icon", ""},
                        {"idt_type_name", ""}};
    // The value 7 is stored as it comes. The cast takes the number back out of the enumeration to
    // compare it.
    EXPECT_EQ(static_cast<int>(Cfg::Lumora::VantleEliteData(elite, {}).RoadType), 7);
}

TEST(RowReader, TopLevelRowMustBeAnObject)
{
    // An empty array has no keys to look up, so the row itself has to be refused by its JSON kind.
    EXPECT_THROW(Cfg::Lumora::CarData(json::array(), {}), ConfigError);
}

TEST(RowDebugText, NamesEveryFieldByItsProperty)
{
    const json district = ConfigTest::District(100, 103, json::array({4001, 4002}));
    const std::string text = Cfg::Lumora::DistrictData(district, {}).ToString();
    // Each field and each list element is followed by a comma, the last one included. The kind
    // prints as its enumerator name, so 103 appears as Hall.
    EXPECT_EQ(text, "{ Id:100,Type:Hall,IDTName:District_Name,IconName:icon,PreviewIcon:preview,"
                    "FacilityIds:[4001,4002],}");

    const json elite = {{"id", 2}, {"road_type", 1}, {"preview_icon", "a"}, {"preview_desc_icon", "b"},
                        {"idt_type_name", "c"}};
    // The commas on both sides pin the whole field, so a longer name or value around it would not
    // match.
    EXPECT_NE(Cfg::Lumora::VantleEliteData(elite, {}).ToString().find(",RoadType:Business,"), std::string::npos);

    // An underscore is dropped and the letter after it raised, as is the first letter; capitals
    // already present stay. So backgroundColor_icon gives BackgroundColorIcon, and IDTName is
    // unchanged.
    const std::pair<const char*, const char*> names[] = {{"prefab_path", "PrefabPath"},
                                                        {"weight_c", "WeightC"},
                                                        {"IDTName", "IDTName"},
                                                        {"backgroundColor_icon", "BackgroundColorIcon"}};
    for (const auto& [key, property] : names)
        EXPECT_EQ(Cfg::Lumora::DebugTextWriter::PropertyName(key), property);
}

} // namespace
