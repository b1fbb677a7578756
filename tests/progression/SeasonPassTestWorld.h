/*
 * Sets up a small season from fixed tables and hands the tests a manager that is ready to use. The
 * tables are loaded first, then the rating and reclaim callbacks are installed, and Init runs
 * last, so tests change the record after that and call Init again if it has to see their values.
 */
#pragma once

#include <initializer_list>
#include <optional>

#include "framework/RecordTestWorld.h"
#include "framework/app/record/RecordManager.h"
#include "progression/seasonpass/SeasonPassManager.h"

// A season of three levels (stars needed 3, 3 and 5; levels 2 and 3 are super levels) under the
// gates 300 and 400 and a four-day season, on a manual clock, with the rating and the stars'
// reclaim in the test's hands.
class SeasonPassTestWorld
{
public:
    // The movie id fields also carry collection ids: 5010 and 999999 on the paid track are
    // collections, 3001 on the free track is a movie.
    static constexpr const char* Season = R"([
      {"id": 1, "level": 1, "exp": 3, "super_mark": 0,
       "free_reward_type": 0, "free_reward_count": 100, "free_reward_desc": "SeasonPass_Reward_Cash", "free_movie_id": 0,
       "paid_reward_type": 3, "paid_reward_count": 25, "paid_reward_desc": "", "paid_movie_id": 0},
      {"id": 2, "level": 2, "exp": 3, "super_mark": 1,
       "free_reward_type": 5, "free_reward_count": 10, "free_reward_desc": "SeasonPass_Reward_Diamond", "free_movie_id": 0,
       "paid_reward_type": 4, "paid_reward_count": 1, "paid_reward_desc": "SeasonPass_Reward_Marketing", "paid_movie_id": 5010},
      {"id": 3, "level": 3, "exp": 5, "super_mark": 1,
       "free_reward_type": 6, "free_reward_count": 1, "free_reward_desc": "", "free_movie_id": 3001,
       "paid_reward_type": 4, "paid_reward_count": 1, "paid_reward_desc": "", "paid_movie_id": 999999}
    ])";
    static constexpr const char* Game =
        R"({"SeasonPassDuration": 4.0, "ShowSeasonRank": 300, "EnableSeasonRank": 400, "EachStarExp": 1})";

    SeasonPassTestWorld()
        : world({{"Data/lumora_tbseason", Season}, {"GooglePlay/GameConfig", Game}})
    {
        season = Lumora::SeasonPassManager::Instance();
        // Both callbacks capture this and use the members at the time of the call, so a test can
        // change rating later and read reclaims afterwards. The world has to stay at its address
        // while they are installed.
        season->SetSources({[this] { return rating; }, [this] { ++reclaims; }});
        season->Init();
    }

    Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }
    void Claimed(Corvane::SeasonReward& track, std::initializer_list<int> levels)
    {
        for (int level : levels)
            track.Claim(level);
    }

    RecordTestWorld world;
    Lumora::SeasonPassManager* season = nullptr;
    // Starts below both gates, which keeps a new season Hidden until a test raises it; an empty
    // value means the rating is unknown.
    std::optional<float> rating = 0.0f;
    int reclaims = 0;
};
