/*
 * Feeds RecordData::Init one saved shop window that can be kept and four that cannot, and tells
 * from the refresh counter whether the offers were drawn again. Each case gets a record of its
 * own, while one world serves them all. Whatever was saved, the record must end up with three
 * offers, none of quality C.
 */
#include "framework/RecordTestWorld.h"

#include <gtest/gtest.h>

#include "config/lumora/TableExtensions.h"
#include "engine/core/Log.h"
#include "framework/core/TimeManager.h"

using Corvane::RecordData;
using Corvane::ShopwindowMovieData;
using Lumora::MovieQualityType;

namespace
{

// Takes the first movie row of the quality, so the loaded table must hold at least one: front()
// needs a non-empty list.
std::int32_t MovieOf(MovieQualityType quality)
{
    return Cfg::Lumora::TableExtensions::GetAllMovieByQuality(Cfg::Lumora::TableManager::TbMovies(),
                                                              static_cast<std::int32_t>(quality))
        .front()
        ->Id;
}

TEST(ShopwindowSave, ASavedWindowThatCannotBeSoldIsDrawnAnewWhenTheRecordLoads)
{
    struct Case
    {
        const char* what;
        std::vector<ShopwindowMovieData> saved;
        bool redrawn;
    };
    RecordTestWorld world;
    const ShopwindowMovieData b{MovieOf(MovieQualityType::B), false, true, MovieQualityType::B};
    const ShopwindowMovieData s{MovieOf(MovieQualityType::S), true, false, MovieQualityType::S};
    const Case cases[] = {
        {"three offers on sale", {b, s, b}, false},
        {"a movie the table lost", {b, {999999, false, false, MovieQualityType::A}, s}, true},
        {"a quality the window does not sell", {b, {MovieOf(MovieQualityType::C), false, false, MovieQualityType::C}, s}, true},
        {"two offers", {b, s}, true},
        {"none", {}, true},
    };
    for (const Case& c : cases)
    {
        RecordData record;
        record.lastSynDate = Corvane::TimeManager::GetDateStr(); // no new date to redraw it anyway
        record.firstLoginDate = world.Clock().Now();
        record.shopwindowMovies = c.saved;
        // Starting from 7 tells the outcomes apart: a kept window leaves 7, and one redraw gives
        // 8.
        record.shopwindowRefreshTotalTimes = 7;
        Engine::ScopedLogCapture log;
        record.Init();
        EXPECT_EQ(record.shopwindowRefreshTotalTimes, c.redrawn ? 8 : 7) << c.what;
        ASSERT_EQ(record.shopwindowMovies.size(), 3u) << c.what;
        // Offer 0 was saved as bought, so a kept window must still show the purchase.
        if (!c.redrawn)
            EXPECT_TRUE(record.shopwindowMovies[0].isBuy) << c.what;
        for (const ShopwindowMovieData& offer : record.shopwindowMovies)
            EXPECT_NE(offer.movieQualityType, MovieQualityType::C) << c.what;
    }
}

} // namespace
