/*
 * Grows the cinema in a running game and compares the labels on screen with the simulation behind
 * them, frame by frame, for one game hour. The probe passes through stages on successive calls:
 * grow the cinema, wait for the next hour to begin, sample during it, and judge on the first frame
 * after it. A queue bar out of place ends the run at once, while sums, sightings and pool sizes
 * are judged at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "GrownCinema.h"
#include "ShippedRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictsManager.h"
#include "world/labels/BuildingCountDownItem.h"
#include "world/labels/CheckoutCashItem.h"
#include "world/labels/CountDownBars.h"
#include "world/labels/StarItem.h"
#include "world/labels/WorldUI.h"

namespace
{

// The headless mode, the frame limit and the data folder are not listed here because
// ProbeShippedGame appends them.
const std::vector<std::string> Player = {"--skip-splash", "--skip-tutorial", "--seed", "7", "--clock-start",
                                         "2026-12-26 09:00:00"};

// One kind's labels: how many are shown now, the most ever shown at once, and its pool's size.
struct PoolWatch
{
    std::size_t peak = 0;
    // Overwritten on each sampled frame, so the last sample is what gets judged; 0 while the pool
    // does not exist.
    std::size_t size = 0;
};

// Counts by walking the label tree rather than asking the pool, so the figure is independent of
// the pool size it is later held against.
template <typename Label>
std::size_t Shown(Lumora::WorldUI& labels)
{
    std::vector<Label*> shown;
    labels.Owner().GetComponentsInChildren<Label>(shown, false);
    return shown.size();
}

std::string WatchAGameHourOfTheGrownCinema()
{
    TempDir dataDir;
    // The probe captures these locals by reference and keeps its progress in them from frame to
    // frame; they stay valid because ProbeShippedGame returns only after the run has ended.
    Lumora::DistrictController* site = nullptr;
    // Negative until the cinema has been grown, which makes the growing happen on the first call
    // only.
    int startHour = -1;
    std::int64_t salesAtStart = 0;
    std::int64_t salesAtEnd = 0;
    bool begun = false;
    std::int64_t popped = 0;
    std::int64_t pops = 0;
    // The display time each cash label had on the previous frame, by which a reused label is told
    // from one still showing.
    std::map<const Lumora::CheckoutCashItem*, float> shownFor;
    bool countdown = false;
    bool star = false;
    std::map<std::string, PoolWatch> pools;
    return ProbeShippedGame(
        Player, dataDir,
        [&](std::string& problem)
        {
            Lumora::DistrictsManager& districts = *Lumora::DistrictsManager::Instance();
            Lumora::WorldUI& labels = *Lumora::WorldUI::Instance();
            const Corvane::RecordData& record = Corvane::RecordManager::Data();
            if (startHour < 0)
            {
                site = GrowAllButOneUnderConstruction();
                // The comma expression sets the problem and yields true, which ends the probe.
                if (site == nullptr)
                    return problem = "no construction could be started", true;
                // The hour is counted from its first minute.
                startHour = record.GameHour + 1;
                return false;
            }
            // Grown during hour 8, for example, the start hour is 9: at 8 this is false and the
            // probe waits, at 9 it is true, and at 10 it is false again with begun set, which
            // leads to the verdict.
            const bool counting = record.GameHour == startHour;
            std::vector<Lumora::CheckoutCashItem*> cash;
            labels.Owner().GetComponentsInChildren<Lumora::CheckoutCashItem>(cash, false);
            std::map<const Lumora::CheckoutCashItem*, float> now;
            for (const Lumora::CheckoutCashItem* item : cash)
            {
                const auto before = shownFor.find(item);
                // A pop is a label absent on the previous frame or one whose time went backwards:
                // 0.4 then 0.5 is the same pop, 0.5 then 0.1 is a new one on a reused label.
                if (counting && (before == shownFor.end() || item->displayTime < before->second))
                {
                    ++pops;
                    if (item->cashAmountText != nullptr)
                        popped += std::atoll(item->cashAmountText->text.c_str());
                }
                // Recorded outside the counted hour too, so a label still up from before the hour
                // is not taken for a new pop when it begins.
                now[item] = item->displayTime;
            }
            // Replacing the whole map forgets labels that are gone, so one that comes back counts
            // as new.
            shownFor = std::move(now);
            begun = begun || counting;
            if (!begun)
            {
                // Sales and their pops happen in the same call: up to here both are before the hour.
                salesAtStart = salesAtEnd = districts.SalesCash();
                return false;
            }
            // Not updated once the hour is over, so sales on the judging frame are left out just
            // as that frame's pops are.
            if (counting)
                salesAtEnd = districts.SalesCash();

            std::vector<Lumora::QueueCountDownItem*> bars;
            labels.Owner().GetComponentsInChildren<Lumora::QueueCountDownItem>(bars, false);
            for (Lumora::QueueCountDownItem* bar : bars)
                if (Lumora::FacilityController* facility = bar->facilityController.Get();
                    facility != nullptr && !facility->Service().IsServing())
                    problem += "a queue bar over facility " + std::to_string(facility->FacilityId()) +
                               ", which serves nobody\n";
            std::vector<Lumora::BuildingCountDownItem*> countdowns;
            labels.Owner().GetComponentsInChildren<Lumora::BuildingCountDownItem>(countdowns, false);
            // Stays true once seen, since the countdown need not last until the judging frame.
            for (const Lumora::BuildingCountDownItem* item : countdowns)
                countdown = countdown || item->facilityController.Get() == site->MainBodyController();
            star = star || Shown<Lumora::StarItem>(labels) > 0;

            // Generic in the pool because each kind of label has a pool of its own type.
            auto watch = [&](const char* kind, const auto& pool, std::size_t shown)
            {
                PoolWatch& seen = pools[kind];
                seen.peak = std::max(seen.peak, shown);
                seen.size = pool != nullptr ? pool->Size() : 0;
            };
            watch("queue bars", labels.queueCountDownPool, bars.size());
            watch("interaction bars", labels.interactionCountDownPool,
                  Shown<Lumora::InteractionCountDownItem>(labels));
            watch("cash pops", labels.checkoutCashPool, cash.size());
            watch("stars", labels.starPool, Shown<Lumora::StarItem>(labels));
            if (!problem.empty())
                return true;
            if (counting)
                return false;

            // The hour is over.
            const std::int64_t sales = salesAtEnd - salesAtStart;
            // The check for no pops at all matters because an hour without sales would otherwise
            // pass with 0 equal to 0.
            if (pops == 0 || popped != sales)
                problem += "the cash pops showed " + std::to_string(popped) + " in " + std::to_string(pops) +
                           " pops; the hour's sales were " + std::to_string(sales) + "\n";
            if (!countdown)
                problem += "the construction showed no countdown\n";
            if (!star)
                problem += "no star appeared while the season ran\n";
            // A pool may keep its initial size even if fewer labels were shown. With an initial
            // size of 10, a peak of 3 allows 10 and a peak of 14 allows 14.
            for (const auto& [kind, seen] : pools)
                if (seen.size > std::max<std::size_t>(Lumora::WorldUI::WorldUIPool::InitialSize, seen.peak))
                    problem += std::string(kind) + ": a pool of " + std::to_string(seen.size) +
                               " for at most " + std::to_string(seen.peak) + " shown at once\n";
            return true;
        },
        60 * 60 * 3);
}

// A game hour of the grown cinema with the season running, watched label by label: every paid sale
// pops its cash (count and sum), a queue bar stands only over a facility serving its queue, the
// construction shows its countdown, a star appears, and no pool grows past the most labels of its
// kind shown at once.
TEST(ShippedLabels, AGameHourOfTheGrownCinemaShowsItsLabelsAndKeepsItsPoolsBounded)
{
    EXPECT_IN_OWN_PROCESS(WatchAGameHourOfTheGrownCinema);
}

} // namespace
