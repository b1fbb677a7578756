/*
 * Checks the flattening of a mesh into ground triangles by measuring the area they cover and the
 * height of their corners. The result is a plain list of corners, three to a triangle, so it can
 * be measured without any rendering.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/FlatShadow.h"
#include "engine/render/MeshBuilder.h"

namespace
{

using namespace Engine;

// The ground a shadow covers, counting overlapping triangles as often as they overlap.
float CoveredArea(const std::vector<glm::vec3>& corners)
{
    float area = 0.0f;
    // Adding 2 to t, and not subtracting from the unsigned size, keeps the loop from running on an
    // empty list.
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3)
    {
        const glm::vec3 a = corners[t + 1] - corners[t];
        const glm::vec3 b = corners[t + 2] - corners[t];
        // Half the y part of the cross product: legs along x and z of length 1 give 0.5. The
        // absolute value keeps triangles of opposite winding from cancelling out.
        area += 0.5f * std::abs(a.z * b.x - a.x * b.z);
    }
    return area;
}

// A closed model's shadow is covered exactly once, whatever the light, so the covered area is the
// shadow's own: a unit square swept along the light's reach over the model's height.
TEST(FlatShadowTest, AClosedModelCoversItsShadowOnceAndAFloorCastsNothing)
{
    struct Case
    {
        const char* what;
        MeshPtr mesh;
        float bottom;
        glm::vec3 light;
        float area;
    };
    const MeshPtr cube = MeshBuilder::Box({1, 1, 1}, Color::White());
    // At 45 degrees the top of the unit cube lands 1 further along, so the area is 1 + 1 = 2, and
    // raising the cube only moves the shadow. The low sun would reach 1 / 0.01 = 100, is held to
    // 10, and gives 1 + 10 = 11.
    const Case cases[] = {
        {"a cube on the ground, the sun overhead", cube, 0.0f, {0, -1, 0}, 1.0f},
        {"a cube on the ground, the sun at 45 degrees", cube, 0.0f, {-1, -1, 0}, 2.0f},
        {"a cube in the air, the sun overhead", cube, 2.0f, {0, -1, 0}, 1.0f},
        {"a cube in the air, the sun at 45 degrees", cube, 2.0f, {0, -1, 1}, 2.0f},
        {"a low sun reaches no further than ten times the height", cube, 0.0f, {1, -0.01f, 0}, 11.0f},
        {"a floor on the ground", MeshBuilder::Quad(4, 4, Color::White()), 0.0f, {-1, -1, 0}, 0.0f},
        {"below the ground", cube, -3.0f, {-1, -1, 0}, 0.0f},
    };
    for (const Case& each : cases)
    {
        // This is the lowest y of the mesh; taking it off sets the underside exactly at the wanted
        // height, wherever the mesh has its origin.
        const float centre = each.mesh->LocalBounds().Min().y;
        const glm::mat4 world = glm::translate(glm::mat4(1.0f), {3.0f, each.bottom - centre, -2.0f});
        std::vector<glm::vec3> corners;
        PressOntoGround(*each.mesh, world, each.light, 0.0f, corners);
        EXPECT_EQ(corners.size() % 3, 0u) << each.what;
        EXPECT_NEAR(CoveredArea(corners), each.area, 1e-3f) << each.what;
        for (const glm::vec3& corner : corners)
            EXPECT_FLOAT_EQ(corner.y, 0.0f) << each.what;
    }
}

TEST(FlatShadowTest, ABrokenIndexCastsNothingInsteadOfReadingPastTheMesh)
{
    Mesh mesh;
    // Index 7 points past the three vertices. The two valid corners must not be left in the list
    // either.
    mesh.Set({{{0, 1, 0}}, {{0, 1, 1}}, {{1, 1, 0}}}, {0, 1, 7});
    std::vector<glm::vec3> corners;
    PressOntoGround(mesh, glm::mat4(1.0f), {0, -1, 0}, 0.0f, corners);
    EXPECT_TRUE(corners.empty());
}

} // namespace
