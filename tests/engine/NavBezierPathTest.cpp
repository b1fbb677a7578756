/*
 * Measures roads made of straight lines or cubic curves and asks them for points and directions by
 * distance, by time and by nearest place. Expected values come from simple geometry, with wider
 * tolerances for the curve. The cursor test compares two ways to the same answer, a fresh search
 * and a walk that goes on from the last place.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/nav/BezierPath.h"

namespace
{

TEST(BezierPath, StraightStretchesAnswerByDistanceAndStopAtTheEnds)
{
    const Engine::BezierPath road({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}});
    EXPECT_NEAR(road.Length(), 15.0f, 1e-4f);
    struct Case
    {
        float distance;
        glm::vec3 point;
        glm::vec3 direction;
    };
    // Distances outside the road are held to its ends: -3 gives the start and 99 the end. 12 lies
    // 2 past the corner at 10, on the second stretch.
    for (const Case& c : {Case{-3.0f, {0, 0, 0}, {1, 0, 0}}, Case{4.0f, {4, 0, 0}, {1, 0, 0}},
                          Case{12.0f, {10, 0, 2}, {0, 0, 1}}, Case{99.0f, {10, 0, 5}, {0, 0, 1}}})
    {
        SCOPED_TRACE(c.distance);
        const glm::vec3 p = road.PointAtDistance(c.distance);
        EXPECT_NEAR(glm::distance(p, c.point), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(road.DirectionAtDistance(c.distance), c.direction), 0.0f, 1e-4f);
    }
    // Time runs over the whole length here: half of 15 is 7.5.
    EXPECT_NEAR(glm::distance(road.PointAtTime(0.5f), glm::vec3(7.5f, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(road.ClosestPoint({3, 0, -4}), glm::vec3(3, 0, 0)), 0.0f, 1e-4f);
    // The nearest point is (10, 0, 4), which lies 10 + 4 = 14 along the road.
    EXPECT_NEAR(road.ClosestDistance({13, 0, 4}), 14.0f, 1e-4f);
}

TEST(BezierPath, ACubicQuarterCircleHasTheArcsLength)
{
    // The usual cubic approximation of a quarter circle of radius 10.
    const float k = 0.5523f * 10.0f;
    // Four points make one cubic: an anchor, two handles and an anchor. The arc it follows is
    // about 15.71 long.
    const Engine::BezierPath road({{10, 0, 0}, {10, 0, k}, {k, 0, 10}, {0, 0, 10}});
    EXPECT_NEAR(road.Length(), 10.0f * 3.14159265f / 2.0f, 0.05f);
    const glm::vec3 middle = road.PointAtTime(0.5f);
    EXPECT_NEAR(std::hypot(middle.x, middle.z), 10.0f, 0.05f);
    // Halfway from +x to +z the tangent points equally towards -x and +z.
    const glm::vec3 d = road.DirectionAtDistance(road.Length() * 0.5f);
    EXPECT_NEAR(d.x, -std::sqrt(0.5f), 0.02f);
    EXPECT_NEAR(d.z, std::sqrt(0.5f), 0.02f);
}

TEST(BezierPath, ACursorFindsTheSamePlaceAsASearchOfTheWholeRoad)
{
    // A curve, a cusp where two anchors meet and a straight end.
    const Engine::BezierPath road({{0, 0, 0}, {0, 0, 6}, {6, 0, 6}, {6, 0, 0}, {6, 0, 0}, {6, 0, 0}, {12, 0, 0}});
    const float length = road.Length();
    // Drives on in small steps, stands, backs up, jumps past the walking limit, runs off both ends.
    const std::vector<float> distances{0.0f, 0.1f, 0.3f, 0.3f, 0.7f, 0.5f, 9.0f, 9.2f, 2.0f, length + 3.0f, -1.0f,
                                       length * 0.5f, length * 0.5f + 0.26f, length};
    // The cursor is carried from call to call and only says where to start looking. Results are
    // compared exactly, so both overloads must reach the same numbers even after a jump or a step
    // back.
    std::size_t cursor = 0;
    for (float distance : distances)
    {
        SCOPED_TRACE(distance);
        const Engine::BezierPath::Pose searched = road.PoseAtDistance(distance);
        const Engine::BezierPath::Pose walked = road.PoseAtDistance(distance, cursor);
        EXPECT_EQ(walked.point, searched.point);
        EXPECT_EQ(walked.direction, searched.direction);
        EXPECT_EQ(searched.point, road.PointAtDistance(distance));
    }
}

TEST(BezierPath, TooFewPointsMakeAnEmptyRoad)
{
    const Engine::BezierPath none(std::vector<glm::vec3>{});
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none.Length(), 0.0f);
    const Engine::BezierPath one({{1, 2, 3}});
    // A single point has no length, so it is the answer even for a distance of 5.
    EXPECT_EQ(one.PointAtDistance(5.0f), glm::vec3(1, 2, 3));
}

} // namespace
