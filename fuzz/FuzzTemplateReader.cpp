// Feeds arbitrary documents to the template reader and instances whatever it accepts: reading
// and instancing must never crash, and a template refused at either step leaves nothing behind
// in the scene.

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/nav/NavComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/ObjectTable.h"
#include "engine/ui/UiComponents.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace
{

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

// One field of every kind the registry reads, references to objects and components included.
class Probe : public Engine::Component
{
public:
    int count = 0;
    std::uint8_t small = 0;
    float price = 0.0f;
    bool lit = false;
    std::string title;
    glm::vec3 spot{0.0f};
    std::vector<std::string> tags;
    Seat seat;
    std::vector<Seat> seats;
    Engine::Handle<Engine::SceneObject> target;
    Engine::SceneObject* other = nullptr;
    Door* door = nullptr;
    Engine::Handle<Door> doorHandle;
};

void RegisterTypes()
{
    Engine::UI::RegisterComponents();
    Engine::RegisterRenderComponents();
    Engine::RegisterNavComponents();
    Engine::ComponentRegistry::RegisterStruct<Seat>().Field("row", &Seat::row).Field("offsets", &Seat::offsets);
    Engine::ComponentRegistry::Register<Door>("Door").Field("open", &Door::open);
    Engine::ComponentRegistry::Register<Probe>("Probe")
        .Field("count", &Probe::count)
        .Field("small", &Probe::small)
        .Field("price", &Probe::price)
        .Field("lit", &Probe::lit)
        .Field("title", &Probe::title)
        .Field("spot", &Probe::spot)
        .Field("tags", &Probe::tags)
        .Field("seat", &Probe::seat)
        .Field("seats", &Probe::seats)
        .Field("target", &Probe::target)
        .Field("other", &Probe::other)
        .Field("door", &Probe::door)
        .Field("doorHandle", &Probe::doorHandle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        // Sprites, models and fonts a template names are looked up in an empty folder: a miss is
        // answered with "none", which instancing must cope with.
        const auto empty = std::filesystem::temp_directory_path() / "lumora-fuzz-templates-empty";
        std::filesystem::create_directories(empty);
        Engine::Resources::SetRoot(empty);
        RegisterTypes();
        return true;
    }();
    (void)ready;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Engine::Json document = Engine::Json::parse(text, nullptr, false);
    if (document.is_discarded())
        return 0;
    const std::unique_ptr<Engine::Template> read = Engine::Template::FromJson("Fuzz/Input", document);
    if (read == nullptr)
        return 0;

    Engine::Runtime runtime;
    const std::size_t before = runtime.Objects().LiveCount();
    const bool built = read->CreateInstance() != nullptr;
    // One frame runs the tree's first updates and finishes any deferred destruction.
    runtime.Loop().RunFrame(1.0 / 60.0);
    if (!built && runtime.Objects().LiveCount() != before)
        std::abort();
    return 0;
}
