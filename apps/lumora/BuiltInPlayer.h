#pragma once

#include <cstdint>
#include <string>

namespace Lumora
{

class DistrictsManager;
class FacilityController;

// The player of --auto-build, for balancing and tests: once a second of play it does what a
// sensible person would, each through the same operation the pages use. It claims what is ready
// (finished tasks, reached season levels, boxes, stars over the cinema), speeds up running
// constructions with the free videos, opens the next district in the unlock order as soon as it
// may (saving for it while only cash is missing), and otherwise buys the next level with the best
// gain for its cost while keeping a small purse. It keeps the built rooms' coming hours filled with
// owned movies. With verbose on, every choice is printed as one "player" line with the game
// clock and the seconds of play.
class BuiltInPlayer
{
public:
    bool verbose = false;

    void Play(DistrictsManager& districts);

    std::int64_t Purchases() const { return purchases; }
    std::int64_t BoxesOpened() const { return boxesOpened; }
    std::int64_t TasksClaimed() const { return tasksClaimed; }
    std::int64_t VideosWatched() const { return videosWatched; }

private:
    void ClaimTasks();
    void ClaimSeason();
    // The free box when ready, a box for each key held, and a common box when diamonds spare.
    void OpenBoxes();
    void CollectStars();
    void SpeedUpConstructions(DistrictsManager& districts);
    // True while the next district is bought or saved for.
    bool OpenNextDistrict(DistrictsManager& districts);
    bool DoShownTask(DistrictsManager& districts);
    bool BuyBestUpgrade(DistrictsManager& districts);
    // Like a player filling the timetable: the built rooms' empty hours get the owned movies that
    // hold no hour in a built room, hours that no room plays first, then the soonest.
    void ScheduleComingShows();
    bool Buy(FacilityController& facility, const char* why);
    // The cinema's estimated profit a day, worked out again after a purchase or a while of play:
    // the estimate sums every room's and shop's figures, and while the player saves for a district
    // nothing it does in between changes them much.
    float ProfitPerDay(const DistrictsManager& districts);
    void Say(const std::string& line) const;

    std::int64_t purchases = 0;
    std::int64_t boxesOpened = 0;
    std::int64_t tasksClaimed = 0;
    std::int64_t videosWatched = 0;
    // The play time of its first look around: its lines say how long into play each choice came.
    double startTime = -1.0;
    float profitPerDay = 0.0f;
    double profitReadAt = -1.0;
    std::int64_t profitReadPurchases = -1;
};

} // namespace Lumora
