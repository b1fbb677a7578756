#pragma once

#include "framework/app/record/RecordTypes.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Corvane
{

class RecordData;

// What the saved record and its manager ask of the game systems above the framework. Each
// system registers its implementation at start-up; until it does, a default that works on the
// record alone answers. Registering nullptr puts the default back.

// Whether the tutorial's start phase still runs (nothing is saved then).
class INoviceState
{
public:
    static constexpr std::string_view StartPhaseName = "StartPhase";

    virtual ~INoviceState() = default;
    virtual bool IsNovice() = 0;
};

// One collected season-pass star's experience.
class ISeasonPassExp
{
public:
    virtual ~ISeasonPassExp() = default;
    virtual void AddExp() = 0;
};

// A new set of shop-window offers, one of them discounted when asked.
class IShopwindowMovieSource
{
public:
    virtual ~IShopwindowMovieSource() = default;
    virtual std::vector<ShopwindowMovieData> GetShopwindowRandomMovies(bool isDiscount, std::int32_t count) = 0;
};

// The simulation's reactions to record changes: the assistant-derived buffs and the cinema's
// name sign.
class IRecordGameHooks
{
public:
    virtual ~IRecordGameHooks() = default;
    virtual void SynProfitAndOfflineBuff() = 0;
    virtual void UpdateCinemaName() = 0;
};

// The record's reports to analytics: key counts after each change, and the second-day
// attribution event.
class IRecordAnalytics
{
public:
    virtual ~IRecordAnalytics() = default;
    virtual void OnKeyChange(std::int32_t keyType, std::int32_t count) = 0;
    virtual void SendSecondDayEvent() = 0;
};

class RecordHooks
{
public:
    static INoviceState& Novice();
    static void SetNovice(std::shared_ptr<INoviceState> novice);

    static ISeasonPassExp& SeasonPass();
    static void SetSeasonPass(std::shared_ptr<ISeasonPassExp> seasonPass);

    static IShopwindowMovieSource& ShopwindowMovies();
    static void SetShopwindowMovies(std::shared_ptr<IShopwindowMovieSource> source);

    static IRecordGameHooks& Game();
    static void SetGame(std::shared_ptr<IRecordGameHooks> hooks);

    static IRecordAnalytics& Analytics();
    static void SetAnalytics(std::shared_ptr<IRecordAnalytics> analytics);
};

// The defaults.

// Reads the start phase's mark in RecordManager's record (asking adds it as not complete).
class RecordNoviceState final : public INoviceState
{
public:
    bool IsNovice() override;
};

// Adds one star's experience to the season fields of RecordManager's record and climbs at most
// one level by the season table.
class RecordSeasonPassExp final : public ISeasonPassExp
{
public:
    void AddExp() override;
};

// Draws offers from the movie table: a quality of B, A and S with equal weight, then a uniform
// movie of that quality.
class TableShopwindowMovieSource final : public IShopwindowMovieSource
{
public:
    std::vector<ShopwindowMovieData> GetShopwindowRandomMovies(bool isDiscount, std::int32_t count) override;
};

// Nothing to update until the simulation registers itself.
class NoGameHooks final : public IRecordGameHooks
{
public:
    void SynProfitAndOfflineBuff() override {}
    void UpdateCinemaName() override {}
};

// Key counts go to the framework's analytics operations. The second-day attribution event needs
// the attribution account's token, a setting of the ads and analytics layer, which registers its
// own sender; until then nothing is sent.
class FrameworkRecordAnalytics final : public IRecordAnalytics
{
public:
    void OnKeyChange(std::int32_t keyType, std::int32_t count) override;
    void SendSecondDayEvent() override {}
};

} // namespace Corvane
