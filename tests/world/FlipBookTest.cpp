/*
 * Checks how animated quads pick their frame from a texture sheet and are merged into one mesh. A
 * book registers with the manager when its object becomes active and leaves when it is switched
 * off. Advance moves one shared clock, works out each book's frame from it and brings the merged
 * mesh up to date. The tests call Advance by hand, so the seconds they use are exact.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/flipbook/FlipBook.h"
#include "world/flipbook/FlipBookManager.h"

namespace
{

using Lumora::FlipBook;
using Lumora::FlipBookManager;

// A manager over a sheet of 4 columns and 2 rows at one frame per second, and upright books
// standing along x.
class FlipBookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The manager is fetched after the runtime member has been constructed, and the sheet is
        // set before a book is added or the clock moves.
        manager = FlipBookManager::Instance();
        manager->col = 4.0f;
        manager->row = 2.0f;
        manager->playSpeed = 1.0f;
    }

    FlipBook* AddBook(int start, int count, float x = 0.0f)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Book");
        // Registration happens on activation, so the object stays inactive until its position,
        // mesh and frame range are set.
        object->SetActive(false);
        object->SetPosition({x, 2.0f, 0.0f});
        object->SetEulerAngles({-90.0f, 0.0f, 0.0f});
        object->AddComponent<Engine::MeshRenderer>()->mesh = Engine::MeshBuilder::Quad(1.0f, 1.0f, Engine::Color::White());
        auto* book = object->AddComponent<FlipBook>();
        book->startIndex = start;
        book->frameCount = count;
        object->SetActive(true);
        return book;
    }

    int Frame(const FlipBook& book) const { return manager->flipBookInfos.at(book.flipBookIndex).curIndex; }

    Engine::Runtime runtime;
    FlipBookManager* manager = nullptr;
};

TEST(FlipBookSheet, FramesRunLeftToRightThenTopToBottom)
{
    struct Case
    {
        int frame;
        glm::vec2 bottomLeft;
    };
    // The column is the frame modulo 4 and the row is the frame divided by 4, counted from the top
    // while v grows upwards. Frame 5 is column 1, row 1: u = 1 / 4 = 0.25 and v = 1 - 2 / 2 = 0.
    for (const Case& c : {Case{5, {0.25f, 0.0f}}, Case{2, {0.5f, 0.5f}}, Case{0, {0.0f, 0.5f}}, Case{7, {0.75f, 0.0f}}})
    {
        const auto uvs = FlipBookManager::FrameUVs(c.frame, 4.0f, 2.0f);
        EXPECT_FLOAT_EQ(uvs[0].x, c.bottomLeft.x) << c.frame;
        EXPECT_FLOAT_EQ(uvs[0].y, c.bottomLeft.y) << c.frame;
        EXPECT_EQ(uvs[1], uvs[0] + glm::vec2(0.0f, 0.5f)) << "top-left";
        EXPECT_EQ(uvs[2], uvs[0] + glm::vec2(0.25f, 0.5f)) << "top-right";
        EXPECT_EQ(uvs[3], uvs[0] + glm::vec2(0.25f, 0.0f)) << "bottom-right";
    }
}

TEST_F(FlipBookTest, EveryBookCyclesItsOwnFramesOnTheSharedClock)
{
    FlipBook* sign = AddBook(4, 3);
    FlipBook* screen = AddBook(0, 4, 3.0f);
    manager->Advance(0.5f);
    EXPECT_EQ(Frame(*sign), 4) << "the first second shows the first frame";
    EXPECT_EQ(Frame(*screen), 0);
    // Jumps the clock ahead; with the next half second it reads 7.5 s, which is step 7. The sign
    // shows 4 + 7 % 3 = 5 and the screen 0 + 7 % 4 = 3.
    manager->timeElapsed = 7.0;
    manager->Advance(0.5f);
    EXPECT_EQ(Frame(*sign), 5);
    EXPECT_EQ(Frame(*screen), 3);
    const auto& vertices = manager->Batch()->GetMesh()->Vertices();
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_FLOAT_EQ(vertices[0].uv.x, 0.25f) << "the sign's quad shows frame 5";
    EXPECT_FLOAT_EQ(vertices[0].uv.y, 0.0f);
    // Vertex 0 is the bottom-left corner of a 1 x 1 quad centred at {0, 2, 0}, hence -0.5 and 2 -
    // 0.5 = 1.5.
    EXPECT_NEAR(vertices[0].position.x, -0.5f, 1e-5f) << "copied in world coordinates";
    EXPECT_NEAR(vertices[0].position.y, 1.5f, 1e-5f);
}

TEST_F(FlipBookTest, KeysAreNeverReusedAndAnyUnregisterMarksTheMeshDirty)
{
    FlipBook* book = AddBook(0, 2);
    const int first = book->flipBookIndex;
    book->Owner().SetActive(false);
    EXPECT_EQ(book->flipBookIndex, -1);
    book->Owner().SetActive(true);
    // A fresh key means that an old one kept somewhere can't come to point at another book.
    EXPECT_GT(book->flipBookIndex, first);
    manager->Advance(0.1f);
    ASSERT_FALSE(manager->isDirty);
    manager->Unregister(first + 100);
    EXPECT_TRUE(manager->isDirty) << "an absent key still asks for a rebuild";
    manager->Advance(0.1f);
    // -1 is what a book holds while it isn't registered, so removing it is a no-op and causes no
    // rebuild.
    manager->Unregister(-1);
    EXPECT_FALSE(manager->isDirty);
    EXPECT_EQ(manager->FlipBookCount(), 1);
}

TEST_F(FlipBookTest, ASeventeenthBookGrowsTheMergedMesh)
{
    for (int i = 0; i < 17; ++i)
        AddBook(i % 8, 1, static_cast<float>(i));
    manager->Advance(0.1f);
    ASSERT_NE(manager->Batch(), nullptr);
    EXPECT_EQ(manager->Batch()->QuadCount(), 17u);
    // Two triangles a quad make six indices, 102 in all. A mesh that grew its vertices but not its
    // indices would fail here.
    EXPECT_EQ(manager->Batch()->GetMesh()->Indices().size(), 17u * 6u);
}

TEST_F(FlipBookTest, TheClockStopsWhileTheCleanMeshIsOffScreen)
{
    AddBook(0, 4);
    manager->Advance(0.5f);
    ASSERT_FALSE(manager->isDirty);
    manager->isVisible = false;
    manager->Advance(5.0f);
    // The 5 s that passed off screen are dropped, not made up for later: the clock goes on from
    // 0.5 to 1.5.
    EXPECT_DOUBLE_EQ(manager->timeElapsed, 0.5);
    manager->isVisible = true;
    manager->Advance(1.0f);
    EXPECT_DOUBLE_EQ(manager->timeElapsed, 1.5);
}

TEST_F(FlipBookTest, ASheetWithoutRowsOrColumnsIsRefused)
{
    // A frame is 1 / columns wide, which has no usable value for zero or a negative count. The
    // rows stay at 2, so the columns alone cause the refusal.
    for (float columns : {0.0f, -2.0f})
    {
        manager->col = columns;
        EXPECT_FALSE(manager->Init());
        AddBook(0, 2);
        // Init has already failed, and advancing with a book present must not build a mesh after
        // all.
        manager->Advance(1.5f);
        EXPECT_EQ(manager->Batch(), nullptr) << columns;
    }
}

} // namespace
