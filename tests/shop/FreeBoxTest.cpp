/*
 * Tests the free box's three states, ready, cooling down and sold out, and the choice between key
 * and diamonds for the gacha boxes. Two timers are at work: the cool-down after a box is taken and
 * the refill of the whole stock. The tests move the world's clock by hand, take boxes from the
 * record, then read the mode or run a tick.
 */
#include "framework/RecordTestWorld.h"

#include <gtest/gtest.h>

#include "framework/app/pages/UIManager.h"
#include "shop/GachaBoxes.h"

using Corvane::RecordData;
using Lumora::FreeBoxMode;

namespace
{

// A new record whose first shop opening has refilled the stock, on the world's hand-moved clock.
struct FreeBoxFixture
{
    FreeBoxFixture()
    {
        record.Init();
        record.CheckOpenBoxRefresh();
    }
    void Minutes(double minutes) { world.Clock().Advance(minutes * 60.0); }
    void TakeFreeBox() { EXPECT_TRUE(Lumora::TakeFreeBox(record)); }
    FreeBoxMode Mode() const { return Lumora::ChooseFreeBoxMode(record); }

    // Members are built in this order, so the world is in place before Store() is read for the
    // three values below. The first two of those are in minutes.
    RecordTestWorld world;
    RecordData record;
    const int coolDown = RecordTestWorld::Store().FreeBoxCd;
    const int refill = RecordTestWorld::Store().RefreshOpenBoxCd;
    const int stock = RecordTestWorld::Store().FreeBoxCount;
};

TEST(FreeBoxTab, TheStateFollowsTheStockAndTheCoolDown)
{
    FreeBoxFixture f;
    EXPECT_EQ(f.Mode(), FreeBoxMode::Ready);
    f.TakeFreeBox();
    EXPECT_EQ(f.Mode(), FreeBoxMode::CoolingDown);
    f.Minutes(f.coolDown);
    EXPECT_EQ(f.Mode(), FreeBoxMode::Ready);
    // The cool-down is over at this point, yet emptying the stock gives SoldOut: an empty stock
    // outranks the cool-down.
    while (f.record.GetFreeBoxCount() > 0)
        f.record.AddFreeBoxCount(-1);
    EXPECT_EQ(f.Mode(), FreeBoxMode::SoldOut);
}

TEST(FreeBoxTab, ADoubleTapOnTheFreeButtonTakesOneBox)
{
    FreeBoxFixture f;
    EXPECT_TRUE(Lumora::TakeFreeBox(f.record));
    EXPECT_FALSE(Lumora::TakeFreeBox(f.record));
    EXPECT_EQ(f.record.GetFreeBoxCount(), f.stock - 1);
}

TEST(FreeBoxTab, ARefillMakesTheNextBoxFreeAtOnce)
{
    FreeBoxFixture f;
    f.Minutes(f.refill - 5);
    f.TakeFreeBox(); // minutes before the refill
    EXPECT_EQ(f.Mode(), FreeBoxMode::CoolingDown);
    // The clock now stands one minute past the refill: refill - 5 + 6. The refill restores the
    // whole stock and leaves no cool-down from the box taken six minutes ago.
    f.Minutes(6);
    f.record.CheckOpenBoxRefresh();
    EXPECT_EQ(f.record.GetFreeBoxCount(), f.stock);
    EXPECT_EQ(f.Mode(), FreeBoxMode::Ready);
}

TEST(FreeBoxTab, VideoBoxesDrainTheStockWithoutMovingTheCountdown)
{
    FreeBoxFixture f;
    f.TakeFreeBox();
    const Engine::TimeSpan before = f.record.GetFreeBoxCd();
    // The video reward takes one box and leaves the cool-down alone.
    for (int i = 1; i < f.stock; ++i)
        f.record.AddFreeBoxCount(-1);
    EXPECT_EQ(f.record.GetFreeBoxCount(), 0);
    EXPECT_EQ(f.record.GetFreeBoxCd(), before);
    EXPECT_EQ(f.Mode(), FreeBoxMode::SoldOut);
    // Taking from an empty stock leaves the count at 0 instead of making it negative.
    f.record.AddFreeBoxCount(-1);
    EXPECT_EQ(f.record.GetFreeBoxCount(), 0);
}

TEST(FreeBoxTab, SoldOutRefillsOnTheFirstTickPastTheRefillTime)
{
    FreeBoxFixture f;
    f.TakeFreeBox();
    while (f.record.GetFreeBoxCount() > 0)
        f.record.AddFreeBoxCount(-1);
    f.Minutes(f.refill);
    // Exactly at the refill time the countdown reads zero and the tick refills: the record's own
    // refill waits for strictly more, so the tick runs it one step later.
    Lumora::FreeBoxTick tick = Lumora::TickFreeBox(f.record, FreeBoxMode::SoldOut);
    EXPECT_TRUE(tick.refresh);
    f.Minutes(1.0 / 60.0);
    tick = Lumora::TickFreeBox(f.record, FreeBoxMode::SoldOut);
    EXPECT_TRUE(tick.refresh);
    EXPECT_EQ(f.record.GetFreeBoxCount(), f.stock);
    EXPECT_EQ(f.Mode(), FreeBoxMode::Ready);
}

TEST(FreeBoxTab, TicksBeforeTheTimeOnlyCountDown)
{
    FreeBoxFixture f;
    f.TakeFreeBox();
    f.Minutes(f.coolDown - 0.5); // 30 s left
    const Lumora::FreeBoxTick cooling = Lumora::TickFreeBox(f.record, FreeBoxMode::CoolingDown);
    EXPECT_FALSE(cooling.refresh);
    // Thirty seconds left read as 0h1m: the text rounds up, so it doesn't show zero minutes while
    // time remains.
    EXPECT_EQ(Corvane::UIManager::GetCDStringMin(cooling.countdown), "0h1m");
    f.Minutes(0.5);
    EXPECT_TRUE(Lumora::TickFreeBox(f.record, FreeBoxMode::CoolingDown).refresh);

    while (f.record.GetFreeBoxCount() > 0)
        f.record.AddFreeBoxCount(-1);
    // The cool-down has run out but the refill time hasn't come, so a sold-out tick brings no
    // stock.
    const Lumora::FreeBoxTick soldOut = Lumora::TickFreeBox(f.record, FreeBoxMode::SoldOut);
    EXPECT_FALSE(soldOut.refresh);
    EXPECT_EQ(f.record.GetFreeBoxCount(), 0);
}

// 150 steps of 0.02 s are three seconds, yet only two fires fit. When the fiftieth float sum
// doesn't pass one second, a round takes 51 steps, and the third would end at step 153.
TEST(ShopSecondTick, FiresWhenTheFixedStepSumPassesOneSecond)
{
    Lumora::ShopSecondTick tick;
    int fired = 0;
    for (int frame = 0; frame < 150; ++frame)
        fired += tick.Advance(0.02f) ? 1 : 0;
    // About every fifty steps the sum passes a second and starts again from zero.
    EXPECT_EQ(fired, 2);
}

TEST(GachaOffers, AHeldKeyWinsOverDiamondsAndABoxOutsideTheThreeIsRefused)
{
    FreeBoxFixture f;
    const auto& boxes = RecordTestWorld::Store().GahcaBoxes;
    for (int box = 0; box < 3; ++box)
    {
        const std::optional<Lumora::GachaBoxOffer> offer = Lumora::OfferOfBox(f.record, box);
        ASSERT_TRUE(offer.has_value());
        EXPECT_EQ(offer->cost, boxes[static_cast<std::size_t>(box)].cost);
        EXPECT_FALSE(offer->UsesKey());
    }
    // Keys are kept by type: two keys of box 1's type change the offer of box 1 and leave box 0 on
    // its price.
    f.record.AddKeyCount(static_cast<int>(boxes[1].keyType), 2);
    EXPECT_TRUE(Lumora::OfferOfBox(f.record, 1)->UsesKey());
    EXPECT_EQ(Lumora::OfferOfBox(f.record, 1)->keys, 2);
    EXPECT_FALSE(Lumora::OfferOfBox(f.record, 0)->UsesKey());
    EXPECT_FALSE(Lumora::OfferOfBox(f.record, 3).has_value());
    EXPECT_FALSE(Lumora::OfferOfBox(f.record, -1).has_value());
}

} // namespace
