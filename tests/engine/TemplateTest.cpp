/*
 * Checks loading of templates, scenes and plain text from a data folder, and turning JSON into
 * live objects and components. Each test writes its files through DataFolder, which points
 * Resources at a temporary directory, then loads them by relative path, mostly without an
 * extension. The fixture registers Seat, Door and Hall, so JSON keys can be matched to their
 * fields; the Hall component exercises each registered kind of value. Errors are checked through
 * captured log text together with the null or failed result.
 */
#include "engine/resources/Template.h"

#include "SceneTestSupport.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace EngineTest;
using Engine::SceneObject;

namespace
{

// A plain value type, not a component, which Hall holds both singly and in a list.
struct Seat
{
    int row = 0;
    std::vector<float> offsets;
};

class Door : public Engine::Component
{
public:
    bool open = false;
};

class Hall : public Engine::Component
{
public:
    int capacity = 0;
    float price = 0.0f;
    bool lit = false;
    std::string title;
    glm::vec3 spot{0.0f};
    std::vector<std::string> tags;
    Seat seat;
    std::vector<Seat> seats;
    // References come in two forms: a handle to an object, and a pointer to a component on the
    // object that the path names. Both are written as {"ref": path} in JSON.
    Engine::Handle<SceneObject> screen;
    Door* door = nullptr;
    // What OnCreate saw: every reference must already be set.
    bool doorSetBeforeAwake = false;

protected:
    // Recorded during OnCreate, because checking the fields after the instance is built could not
    // tell whether they were set in time.
    void OnCreate() override { doorSetBeforeAwake = door != nullptr && screen; }
};

// A fresh data folder for the resources, put back afterwards.
class DataFolder
{
public:
    DataFolder() { Engine::Resources::SetRoot(dir_.Path()); }
    // The body of the destructor runs before dir_ is destroyed, so Resources stops pointing at the
    // directory before it is removed.
    ~DataFolder() { Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({})); }
    void Write(const std::string& relative, const std::string& text) const
    {
        const auto path = dir_ / relative;
        // An output stream does not create missing folders, and the paths used here have at least
        // one.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the text is fully on
        // disk before anything loads it.
        std::ofstream(path) << text;
    }

private:
    TempDir dir_;
};

class TemplateTest : public ::testing::Test
{
protected:
    // Declared first and therefore destroyed last: the runtime shuts down while the data folder
    // still exists.
    DataFolder data;
    std::vector<std::string> journal; // outlives the runtime, whose teardown still writes to it
    Engine::Runtime runtime;

    void SetUp() override
    {
        // The strings are the keys accepted in JSON, and a key that is not listed is an error.
        // Seat has its own description, used for each value inside Hall's seat and seats.
        Engine::ComponentRegistry::RegisterStruct<Seat>()
            .Field("row", &Seat::row)
            .Field("offsets", &Seat::offsets);
        Engine::ComponentRegistry::Register<Door>("Door").Field("open", &Door::open);
        Engine::ComponentRegistry::Register<Hall>("Hall")
            .Field("capacity", &Hall::capacity)
            .Field("price", &Hall::price)
            .Field("lit", &Hall::lit)
            .Field("title", &Hall::title)
            .Field("spot", &Hall::spot)
            .Field("tags", &Hall::tags)
            .Field("seat", &Hall::seat)
            .Field("seats", &Hall::seats)
            .Field("screen", &Hall::screen)
            .Field("door", &Hall::door);
    }
};

// Reference paths start at the template's root object. Back and its child Door both carry a Door
// component, so "Back/Door" tells whether the path picks the right one; the inactive branch shows
// that references reach hidden objects too.
constexpr const char* HallTemplate = R"({
  "name": "Hall",
  "layer": "UI",
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [{
    "type": "Hall", "capacity": 120, "price": 7.5, "lit": true, "title": "Room 1",
    "spot": {"x": 1, "y": 0, "z": -1}, "tags": ["big", "3D"],
    "seat": {"row": 4, "offsets": [0.5, 1]},
    "seats": [{"row": 1}, {"row": 2, "offsets": [3]}],
    "screen": {"ref": "Front/Screen"}, "door": {"ref": "Back/Door"}
  }],
  "children": [
    {"name": "Front", "children": [{"name": "Screen", "transform": {"position": [0, 0, 1]}}]},
    {"name": "Back", "active": false, "components": [{"type": "Door", "open": true}],
     "children": [{"name": "Door", "components": [{"type": "Door", "enabled": false}]}]}
  ]
})";

TEST_F(TemplateTest, InstancesNestedTreesWithEveryKindOfField)
{
    data.Write("Templates/Hall.json", HallTemplate);
    // The path is relative to the data folder and leaves out ".json".
    const Engine::Template* hallTemplate = Engine::Resources::LoadTemplate("Templates/Hall");
    ASSERT_NE(hallTemplate, nullptr);
    auto* parent = SceneObject::Create("Cinema");
    SceneObject* hall = hallTemplate->CreateInstance(parent);
    ASSERT_NE(hall, nullptr);

    EXPECT_EQ(hall->Parent(), parent);
    EXPECT_EQ(hall->Layer(), Engine::Layers::UI);
    // Only direct children are counted; Screen and the inner Door are one level deeper.
    EXPECT_EQ(hall->ChildCount(), 2u);
    EXPECT_EQ(hall->Child(0)->Name(), "Front");
    SceneObject* screen = hall->FindChild("Front/Screen");
    ASSERT_NE(screen, nullptr);
    // Local (0,0,1) under a yaw of 90 and a scale of 2, from (1,2,3): one step of 2 along +x.
    const glm::vec3 world = screen->Position();
    EXPECT_NEAR(world.x, 3.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);
    EXPECT_NEAR(world.z, 3.0f, 1e-5f);

    auto* component = hall->GetComponent<Hall>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->capacity, 120);
    EXPECT_FLOAT_EQ(component->price, 7.5f);
    EXPECT_TRUE(component->lit);
    EXPECT_EQ(component->title, "Room 1");
    EXPECT_EQ(component->spot, glm::vec3(1, 0, -1));
    EXPECT_EQ(component->tags, (std::vector<std::string>{"big", "3D"}));
    EXPECT_EQ(component->seat.row, 4);
    EXPECT_EQ(component->seat.offsets, (std::vector<float>{0.5f, 1.0f}));
    ASSERT_EQ(component->seats.size(), 2u);
    // The second seat has one offset, while the first gives only a row.
    EXPECT_EQ(component->seats[1].offsets, (std::vector<float>{3.0f}));
    EXPECT_EQ(component->screen.Get(), screen);
    // This must be the component on the child, the disabled one, and not the open door on Back
    // itself.
    EXPECT_EQ(component->door, hall->FindChild("Back/Door")->GetComponent<Door>());
    EXPECT_TRUE(component->doorSetBeforeAwake);

    SceneObject* back = hall->FindChild("Back");
    EXPECT_FALSE(back->ActiveSelf());
    // The child has no active flag of its own in the template; it is inactive because its parent
    // Back is.
    EXPECT_FALSE(hall->FindChild("Back/Door")->ActiveInHierarchy());
    EXPECT_FALSE(hall->FindChild("Back/Door")->GetComponent<Door>()->Enabled());
    EXPECT_TRUE(back->GetComponent<Door>()->open);

    SceneObject* second = hallTemplate->CreateInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Parent(), nullptr);
    // Each instance resolves its paths within its own tree, so the second hall points at its own
    // screen.
    EXPECT_NE(second->GetComponent<Hall>()->screen.Get(), screen) << "references stay inside their own copy";
}

TEST_F(TemplateTest, BadTemplatesAnswerNoneAndNameTheTemplateObjectAndProblem)
{
    struct Case
    {
        const char* document;
        // A piece of the message that has to appear in the log, not necessarily the whole line.
        const char* expected;
    };
    // List items are numbered from zero, so the faulty second seat is item 1. The path "." names
    // the object itself, which has no Door. 3000000000 is a whole number but exceeds the int limit
    // of 2147483647, so it fails differently from 2.5.
    const Case cases[] = {
        {R"({"name": "Bus", "children": [{"name": "Body", "components": [{"type": "Wheel"}]}]})",
         "Template 'Templates/Bad': object 'Bus/Body': unknown component type 'Wheel'"},
        {R"({"name": "Bus", "components": [{"type": "Hall", "capacty": 3}]})",
         "Template 'Templates/Bad': object 'Bus': component type 'Hall' has no field 'capacty'"},
        {R"({"name": "Bus", "layer": "Nowhere"})", "object 'Bus': unknown layer"},
        {R"({"name": "Bus", "colour": 1})", "object 'Bus': unknown member 'colour'"},
        {R"({"name": "Bus", "components": [{"type": "Hall", "capacity": "many"}]})",
         "object 'Bus': component type 'Hall': field 'capacity': expected a whole number, found text "
         "\"many\""},
        {R"({"name": "Bus", "components": [{"type": "Hall", "capacity": 2.5}]})", "expected a whole number"},
        {R"({"name": "Bus", "components": [{"type": "Hall", "door": {"ref": "Nope"}}]})",
         "field 'door': no object at 'Nope' in the template"},
        {R"({"name": "Bus", "components": [{"type": "Hall", "door": {"ref": "."}}]})",
         "no component of the referenced kind"},
        {R"({"name": "Bus", "components": [{"type": "Hall", "seats": [{"row": 1}, {"rows": 2}]}]})",
         "field 'seats': item 1: unknown field 'rows'"},
        {R"({"name": "Bus", "components": [{"type": "Hall", "capacity": 3000000000}]})", "out of range"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.document);
        data.Write("Templates/Bad.json", each.document);
        // Each case rewrites the same file, so a template cached from the previous case would be
        // answered instead of the new text.
        Engine::Resources::ClearCache();
        Engine::ScopedLogCapture log;
        const Engine::Template* bad = Engine::Resources::LoadTemplate("Templates/Bad");
        // A bad document may be refused on loading or on instancing; either way no object may come
        // out.
        SceneObject* made = bad != nullptr ? bad->CreateInstance() : nullptr;
        EXPECT_EQ(made, nullptr);
        EXPECT_TRUE(log.Contains(each.expected)) << (log.Lines().empty() ? "" : log.Lines().back().text);
        // One mistake gives exactly one error, so a problem deep in the tree is not reported again
        // by each enclosing level.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    }
    // Objects built before the problem was found must be gone as well, or they would remain as
    // roots of the scene.
    EXPECT_TRUE(Engine::SceneManager::ActiveScene().Roots().empty())
        << "a failed instance leaves nothing behind";
}

TEST_F(TemplateTest, HeldSceneActivationSwapsScenesAndKeepsSurvivors)
{
    // A scene file is an array of root objects in the same form as templates. Here the reference
    // starts at Manager, so "Door" is its child.
    data.Write("Scenes/Game.json",
               R"([{"name": "Manager", "components": [{"type": "Hall", "door": {"ref": "Door"}}],
                    "children": [{"name": "Door", "components": [{"type": "Door"}]}]},
                   {"name": "Floor"}])");
    auto* splash = SceneObject::Create("Splash");
    AddProbe(splash, journal, "splash");
    auto* survivor = SceneObject::Create("TimeManager");
    AddProbe(survivor, journal, "survivor");
    // Moves the object out of the scene that is about to be replaced.
    survivor->KeepAcrossScenes();
    int loadedCalls = 0;
    Engine::SceneManager::AddSceneLoaded(
        [&](Engine::Scene& scene)
        {
            ++loadedCalls;
            EXPECT_EQ(scene.Name(), "Game");
        });

    Engine::SceneManager::SetSimulatedLoadSeconds(1.0);
    auto load = Engine::SceneManager::LoadSceneAsync("Game");
    // Holds the finished load back, so the old scene stays active until the flag is set again.
    load->SetAllowSceneActivation(false);
    runtime.Loop().RunFor(0.5);
    // Loading fills the first 0.9 of the progress: halfway through the simulated second gives 0.5
    // * 0.9 = 0.45.
    EXPECT_NEAR(load->Progress(), 0.45f, 0.02f);
    runtime.Loop().RunFor(10.0);
    // However long it is held, progress stops at 0.9, and the load is not done; the last tenth
    // belongs to activation.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(Engine::SceneManager::ActiveScene().Name(), "Untitled");
    Engine::Handle<SceneObject> splashHandle(splash);
    EXPECT_TRUE(splashHandle);

    journal.clear();
    load->SetAllowSceneActivation(true);
    // The swap happens inside a single frame once it is allowed.
    runtime.Loop().RunFrame(Frame);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Failed());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_FALSE(splashHandle);
    // The journal opens with the old scene's teardown, with nothing from the survivor before it.
    EXPECT_EQ(journal.front(), "splash.OnDisabled");
    EXPECT_EQ(loadedCalls, 1);
    EXPECT_EQ(Engine::SceneManager::ActiveScene().Name(), "Game");
    // Manager and Floor only; the survivor belongs to a scene of its own and is not a root here.
    EXPECT_EQ(Engine::SceneManager::ActiveScene().RootCount(), 2u);
    auto* manager = Engine::SceneManager::FindObjectOfType<Hall>();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->door, nullptr);
    // The splash probe went with its scene, so the survivor's is the one left to find.
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Probe>(), survivor->GetComponent<Probe>());
    EXPECT_EQ(survivor->OwnerScene()->Name(), "KeepAcrossScenes");
}

TEST_F(TemplateTest, ALoadThatCannotReadItsSceneFailsAndKeepsTheCurrentOne)
{
    SceneObject::Create("Keep");
    Engine::ScopedLogCapture log;
    auto load = Engine::SceneManager::LoadSceneAsync("Missing");
    // A missing file is noticed in the call itself, so the load is both done and failed before any
    // frame runs.
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Failed());
    EXPECT_TRUE(log.Contains("Scenes/Missing"));
    // A frame is run to show that the failed load does not replace the scene later.
    runtime.Loop().RunFrame(Frame);
    EXPECT_EQ(Engine::SceneManager::ActiveScene().Roots().front()->Name(), "Keep");
}

TEST_F(TemplateTest, TextResourcesByPathWithoutExtension)
{
    data.Write("Data/table.json", R"([{"id": 1}])");
    data.Write("Loc/terms.csv", "term,en\nHello,Hello\n");
    data.Write("Notes/readme.txt", "plain");
    data.Write("Audio/click.wav", "RIFF");

    ASSERT_NE(Engine::Resources::LoadText("Data/table"), nullptr);
    // The text comes back whole, with its line breaks, whichever of the three extensions the file
    // has.
    EXPECT_EQ(*Engine::Resources::LoadText("Loc/terms"), "term,en\nHello,Hello\n");
    EXPECT_EQ(*Engine::Resources::LoadText("Notes/readme"), "plain");
    // Pointers are compared, not contents: the second call must return the same stored text.
    EXPECT_EQ(Engine::Resources::LoadText("Data/table"), Engine::Resources::LoadText("Data/table"))
        << "cached";
    EXPECT_EQ((*Engine::Resources::LoadJson("Data/table"))[0]["id"], 1);
    // FindAsset gives the location of a file rather than its content, and accepts the name with or
    // without its extension.
    EXPECT_EQ(Engine::Resources::FindAsset("Audio/click")->filename(), "click.wav");
    EXPECT_EQ(Engine::Resources::FindAsset("Audio/click.wav")->filename(), "click.wav");

    // The object is cut off after the colon, so the file is found but cannot be parsed.
    data.Write("Data/broken.json", "{\"id\": ");
    // The four failures differ: no such file, unreadable JSON, a relative path that climbs out of
    // the data folder, and an absolute path. Each has its own message.
    const char* misses[][2] = {
        {"Data/absent", "no text resource 'Data/absent'"},
        {"Data/broken", "'Data/broken' is not valid JSON"},
        {"../secret", "leaves the data folder"},
        {"/etc/passwd", "is absolute"},
    };
    for (const auto& [path, expected] : misses)
    {
        SCOPED_TRACE(path);
        Engine::ScopedLogCapture log;
        EXPECT_EQ(Engine::Resources::LoadJson(path), nullptr);
        EXPECT_TRUE(log.Contains(expected));
        // A single log line per failed call, so the text lookup beneath LoadJson does not add a
        // second report.
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

} // namespace
