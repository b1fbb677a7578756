#pragma once

#include <cstdint>
#include <memory>

#include "engine/schedule/FrameLoop.h"

namespace Engine
{

class ObjectTable;

// Everything live of one run: the object table, the loaded scenes and the frame loop. Exactly one
// is current at a time; constructing one makes it current and starts with one empty active scene
// ("Untitled"). Destroying it destroys every object (OnDisabled, OnDestroyed), so tests build one
// per case:
//     Engine::Runtime runtime;
//     auto* object = Engine::SceneObject::Create("Probe");
//     runtime.Loop().RunFrame(1.0 / 60.0);
class Runtime
{
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime; nullptr when none exists.
    static Runtime* Current();

    FrameLoop& Loop() { return *loop_; }
    // Unique per runtime of the process (a new runtime may reuse an old one's address); state kept
    // "for the rest of the run" outside the runtime compares this.
    std::uint64_t Serial() const { return serial_; }
    ObjectTable& Objects() { return *objects_; }
    struct SceneState;
    SceneState& Scenes() { return *scenes_; }

    // Sends OnQuit, then destroys every object of every scene.
    void Shutdown();

private:
    std::unique_ptr<ObjectTable> objects_;
    std::unique_ptr<FrameLoop> loop_;
    std::unique_ptr<SceneState> scenes_;
    Runtime* previous_ = nullptr;
    std::uint64_t serial_ = 0;
    bool shutDown_ = false;
};

} // namespace Engine
