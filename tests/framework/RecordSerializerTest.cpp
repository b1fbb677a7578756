/*
 * Checks how a RecordData turns into JSON text and back. A filled record makes the round trip, the
 * text is compared with the JSON library's own dump, and small handwritten texts cover missing,
 * oversized and mistyped members. Reading is all or nothing: a bad value gives no record, names
 * the member in the error and sends no currency event. Members absent from the text keep their
 * defaults, and members the reader does not know are ignored.
 */
#include "framework/app/record/RecordSerializer.h"

#include "framework/core/Messenger.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using Corvane::Messenger;
using Corvane::RecordData;
using Corvane::RecordSerializer;
using Json = nlohmann::ordered_json;

namespace
{

// Dereferences the result without a check, so the parts must form a real date. The ticks are the
// fraction of a second, up to 9,999,999.
Engine::DateTime At(int y, int mo, int d, int h, int mi, int s, std::int64_t ticks = 0)
{
    return *Engine::DateTime::FromParts(y, mo, d, h, mi, s, ticks);
}

// Records every value broadcast on the two currency events while alive.
struct CurrencyEvents
{
    // Both vectors stand above the tokens, so they are still there while the listeners are being
    // removed.
    std::vector<int> cash;
    std::vector<int> diamonds;
    Corvane::ListenerToken cashToken =
        Messenger::AddListener<int>("OnCashUpdate", [this](int value) { cash.push_back(value); });
    Corvane::ListenerToken diamondToken =
        Messenger::AddListener<int>("OnDiamondUpdate", [this](int value) { diamonds.push_back(value); });
};

// A record with something in every kind of member, private saved ones included.
RecordData LateGameRecord()
{
    // The values are picked to differ from the defaults, so a member that is dropped on the way
    // shows up. Private counters are filled through the public methods.
    RecordData record;
    record.diamondAdCount = 2;
    record.lastAccBuildAdTimes[6001] = At(2026, 12, 24, 18, 30, 5, 1234567);
    record.AccBuildAdCounts[6001] = -1;
    record.QuickPassDuration = 12.75f;
    record.SetAnalyticsData("VideoSuccCount_excash", 17);
    record.exProfitPermanent = 0.15f;
    record.maxOffLineDuration = 5;
    record.Assistants = {3, 1};
    record.GetEliteManagerRecordData(4).pieceCount = 2;
    record.GetCollectionRecordData(9).level = 3;
    record.lastSynDate = "2026-12-26";
    // The largest fraction below a full second; losing or rounding a digit would change the date.
    record.firstLoginDate = At(2026, 12, 20, 8, 0, 0, 9999999);
    record.GameHour = 23;
    record.GameMinute = 59;
    // Accented and Chinese letters test the encoding, and the inner quotes must be escaped.
    record.cinemaName = "Lumière 影院 \"Nord\"";
    record.GetDistrictRecordDataByID(105).SetFacilityLevel(10501, 7);
    record.AddKeyCount(1, 3);
    record.MovieRecordData[3001].MovieId = 3001;
    record.MovieRecordData[3001].ScreeningRoomIndex = 2;
    record.SetComplete("StartPhase", true);
    record.SeasonPassState = Corvane::SeasonPassState::CanClaim;
    record.FreeSeasonReward.Claim(1);
    record.FreeSeasonReward.Claim(2);
    record.StarSpawnCount[10001] = 4;
    record.shopwindowMovies = {{3001, false, true, Lumora::MovieQualityType::S}, {3002, true, false, Lumora::MovieQualityType::A}};
    record.giftPacksBuyCountLeft["BeginnerPack"] = 0;
    record.fundGettedInfos[0] = true;
    record.onlineTime = 601.5f;
    record.onlineTimeRewardStates = {2, 1, 0};
    record.CurTaskIndex[0] = -1;
    record.NextAdTaskFreshTime = At(2026, 12, 26, 15, 0, 0);
    return record;
}

TEST(RecordSerializer, EveryMemberSurvivesTheRoundTrip)
{
    RecordData original = LateGameRecord();
    std::string text = RecordSerializer::Serialize(original);

    std::string error;
    std::optional<RecordData> loaded = RecordSerializer::Deserialize(text, &error);
    ASSERT_TRUE(loaded) << error;
    // Comparing texts covers all written members at once, but a member that is never written would
    // be missing from both. The checks below therefore compare loaded values with the original
    // ones.
    EXPECT_EQ(RecordSerializer::Serialize(*loaded), text);

    EXPECT_EQ(loaded->lastAccBuildAdTimes.at(6001), original.lastAccBuildAdTimes.at(6001));
    EXPECT_EQ(loaded->firstLoginDate, original.firstLoginDate);
    EXPECT_TRUE(loaded->SeasonStartTime.IsNever());
    EXPECT_EQ(loaded->cinemaName, original.cinemaName);
    EXPECT_EQ(loaded->GetKeyCount(1), 3);
    EXPECT_EQ(loaded->GetDistrictRecordDataByID(105).GetFacilityLevel(10501), 7);
    EXPECT_EQ(loaded->collectionRecordDatas.front().level, 3);
    EXPECT_EQ(loaded->QuickPassDuration, 12.75f);
}

TEST(RecordSerializer, TheWrittenTextIsTheLibrarysIndentedDumpOfTheTree)
{
    // A member kept only for the file, present but empty.
    RecordData odd = RecordSerializer::Deserialize(R"({"unlockedSpecialFacilityIds": []})").value();
    // An invalid UTF-8 byte, a tab, a control character and DEL, which the writer must treat just
    // as the library does.
    odd.cinemaName = "Cin\xe9ma\t\x01\x7f";
    odd.onlineTime = std::numeric_limits<float>::quiet_NaN();
    // A third has no exact float form, so the two outputs agree only if both print the same
    // digits.
    odd.exProfitPermanent = 1.0f / 3.0f;
    // Map keys need the same escaping as values.
    odd.giftPacksBuyCountLeft["a \"b\" \\ c"] = 1;
    const std::vector<std::pair<const char*, RecordData>> cases{
        {"late game", LateGameRecord()}, {"new", RecordData()}, {"odd values", odd}};
    // The serializer's text must match the library's dump byte for byte, including the replacement
    // of invalid UTF-8, so any change to the one has to follow the other.
    for (const auto& [name, record] : cases)
        EXPECT_EQ(RecordSerializer::Serialize(record),
                  RecordSerializer::ToJson(record).dump(RecordSerializer::Indent, ' ', false,
                                                        Json::error_handler_t::replace))
            << name;
}

TEST(RecordSerializer, SavedFormUsesTheMemberAndPropertyNames)
{
    RecordData record = LateGameRecord();
    Json json = RecordSerializer::ToJson(record);

    for (const char* name : {"analytics", "boostProfitEndTime", "districtRecordData", "commonKeyCount",
                             "rareKeyCount", "epicKeyCount", "Cash", "Diamond", "MovieRecordData"})
        EXPECT_TRUE(json.contains(name)) << name;
    // The money is saved under its property names, not the lower-case ones. The facility list
    // appears only in a record that was loaded with it, and this one was built from scratch.
    for (const char* name : {"cash", "diamond", "unlockedSpecialFacilityIds"})
        EXPECT_FALSE(json.contains(name)) << name;
    // The ordered JSON type keeps insertion order, so the first member written is also the first
    // in the file.
    EXPECT_EQ(json.begin().key(), "diamondAdCount");
    EXPECT_EQ(json["FreeSeasonReward"]["ClaimedCount"], 2);
    EXPECT_EQ(json["Cash"], record.Cash());

    std::string text = RecordSerializer::Serialize(record);
    EXPECT_NE(text.find("{\n  \"diamondAdCount\": 2,\n"), std::string::npos) << "one member per line, indented";
}

TEST(RecordSerializer, ATextWithOnlyCashKeepsEveryOtherDefault)
{
    // Must exist before the read, because the events are sent during Deserialize.
    CurrencyEvents events;
    std::optional<RecordData> loaded = RecordSerializer::Deserialize(R"({"Cash": 1234})");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Cash(), 1234);
    EXPECT_EQ(loaded->Diamond(), 40);
    EXPECT_EQ(loaded->GameHour, 8);
    EXPECT_EQ(loaded->GameMinute, 33);
    EXPECT_EQ(loaded->cinemaName, "cinema");
    EXPECT_EQ(loaded->freeBoxCount, 6);
    EXPECT_EQ(loaded->CurrentSeasonID, 1);
    EXPECT_TRUE(loaded->firstLoginDate.IsNever());
    EXPECT_EQ(events.cash, std::vector<int>{1234});
    // Diamond keeps its default of 40 without an event, since only money found in the text is
    // announced.
    EXPECT_TRUE(events.diamonds.empty());
}

TEST(RecordSerializer, CurrencyAboveTheCapLoadsCappedAndIsAnnouncedOnce)
{
    CurrencyEvents events;
    // Both amounts still fit in 32 bits, so they are accepted and then cut to the cap. A number
    // beyond 32 bits fails the whole read instead.
    std::optional<RecordData> loaded =
        RecordSerializer::Deserialize(R"({"Cash": 1500000000, "Diamond": 2000000000, "GameHour": 3})");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Cash(), 1'000'000'000);
    EXPECT_EQ(loaded->Diamond(), 1'000'000'000);
    EXPECT_EQ(events.cash, std::vector<int>{1'000'000'000});
    EXPECT_EQ(events.diamonds, std::vector<int>{1'000'000'000});
}

TEST(RecordSerializer, NestedRecordsStartFromTheirOwnDefaults)
{
    std::optional<RecordData> loaded = RecordSerializer::Deserialize(R"({
        "eliteManagerRecordDatas": {"7": {"id": 7, "isUnlock": true}},
        "MovieRecordData": {"3001": {"MovieId": 3001, "ScreeningRoomIndex": 4}},
        "FreeSeasonReward": {"levelListInternal": [1, 2], "ClaimedCount": 9},
        "shopwindowMovies": [{"id": 3001}],
        "someMemberOfALaterVersion": {"anything": [1, 2]}
    })");
    ASSERT_TRUE(loaded);
    // The text leaves isNew out, and the entry takes the default of its own type, true, rather
    // than a plain false.
    EXPECT_TRUE(loaded->eliteManagerRecordDatas.at(7).isNew);
    EXPECT_EQ(loaded->MovieRecordData.at(3001).Clock, -1);
    EXPECT_EQ(loaded->MovieRecordData.at(3001).ScreeningRoomIndex, 4);
    // The saved count of 9 is ignored: the count follows from the list, which holds two levels.
    EXPECT_EQ(loaded->FreeSeasonReward.ClaimedCount(), 2);
    EXPECT_TRUE(loaded->FreeSeasonReward.IsClaimed(2));
    EXPECT_EQ(loaded->shopwindowMovies.at(0).movieQualityType, Lumora::MovieQualityType::B);
}

TEST(RecordSerializer, ValuesThatDoNotFitFailTheWholeReadWithoutAnnouncingAnything)
{
    struct Case
    {
        const char* text;
        const char* mentions;
    };
    // 4294967296 is 2^32 and would wrap to 0, -2147483649 and 2147483648 each lie one step outside
    // the int range, and 1e39 is beyond the largest float. Nested errors give the path with dots,
    // and array positions count from 0, so "two" is found at Assistants.1.
    const Case cases[] = {
        {R"({"Cash": 10, "GameHour": 4294967296})", "GameHour"},
        {R"({"Cash": 10, "GameHour": -2147483649})", "GameHour"},
        {R"({"Cash": 2147483648})", "Cash"},
        {R"({"Cash": 10, "GameHour": 1.5})", "GameHour"},
        {R"({"Cash": 10, "GameHour": "8"})", "GameHour"},
        {R"({"Cash": 10, "GameHour": null})", "GameHour"},
        {R"({"Cash": 10, "isNoAds": 1})", "isNoAds"},
        {R"({"Cash": 10, "onlineTime": 1e39})", "onlineTime"},
        {R"({"Cash": 10, "cinemaName": 5})", "cinemaName"},
        {R"({"Cash": 10, "firstLoginDate": "yesterday"})", "firstLoginDate"},
        {R"({"Cash": 10, "firstLoginDate": "2026-02-30T00:00:00.0000000"})", "firstLoginDate"},
        {R"({"Cash": 10, "districtRecordData": {"north": {}}})", "north"},
        {R"({"Cash": 10, "districtRecordData": {"101": {"facilitiesLevel": {"10101": 99999999999}}}})",
         "districtRecordData.101.facilitiesLevel.10101"},
        {R"({"Cash": 10, "MovieRecordData": []})", "MovieRecordData"},
        {R"({"Cash": 10, "Assistants": [1, "two"]})", "Assistants.1"},
        {R"({"Cash": 10, "FreeSeasonReward": [1]})", "FreeSeasonReward"},
        {R"([{"Cash": 10}])", "record"},
        {R"("Cash")", "record"},
    };
    for (const Case& c : cases)
    {
        CurrencyEvents events;
        std::string error;
        EXPECT_FALSE(RecordSerializer::Deserialize(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " gave: " << error;
        // Most cases put a valid Cash before the faulty member, so events may go out only once the
        // whole text has been accepted.
        EXPECT_TRUE(events.cash.empty()) << c.text;
    }
}

TEST(RecordSerializer, TextThatIsNoJsonFails)
{
    // Strict JSON: an empty text, an open brace, a trailing comma, stray bytes and a bare NaN are
    // all refused, each with an error message.
    for (const char* text : {"", "{", "{\"Cash\": 1,}", "\xff\xfe", "{\"Cash\": NaN}"})
    {
        std::string error;
        EXPECT_FALSE(RecordSerializer::Deserialize(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(RecordSerializer, ANonFiniteFloatIsSavedAsZeroSoTheFileStaysReadable)
{
    RecordData record;
    // JSON has no notation for NaN or infinity, and the library would write null, which the reader
    // refuses for a number. Saving 0 keeps the file loadable at the cost of the value.
    record.onlineTime = std::numeric_limits<float>::quiet_NaN();
    record.QuickPassDuration = std::numeric_limits<float>::infinity();
    std::optional<RecordData> loaded = RecordSerializer::Deserialize(RecordSerializer::Serialize(record));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->onlineTime, 0.0f);
    EXPECT_EQ(loaded->QuickPassDuration, 0.0f);
}

TEST(RecordSerializer, ANameThatIsNoUtf8StillSaves)
{
    RecordData record;
    // The byte E9 announces a longer UTF-8 sequence, but the letter m can't continue it.
    record.cinemaName = "Cin\xe9ma";
    std::optional<RecordData> loaded = RecordSerializer::Deserialize(RecordSerializer::Serialize(record));
    ASSERT_TRUE(loaded);
    // The bad byte comes back as U+FFFD, the three bytes EF BF BD, so such a name is changed by
    // saving while the rest of it survives.
    EXPECT_EQ(loaded->cinemaName, "Cin\xef\xbf\xbd" "ma");
}

} // namespace
