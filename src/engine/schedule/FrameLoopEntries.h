/*
 * Entries the frame loop keeps by value for routines and delayed calls; ownerId must resolve
 * before owner is dereferenced, and dead ones wait for a sweep.
 */
#pragma once

#include "engine/schedule/FrameLoop.h"

#include <functional>

namespace Engine
{

struct FrameLoop::RoutineEntry
{
    Routine::HandleType handle;
    Component* owner = nullptr;
    ObjectId ownerId;
    std::uint64_t id = 0;
    std::int64_t lastFrame = 0;
    bool running = false;
    bool dead = false;
};

struct FrameLoop::DelayedCall
{
    Component* owner = nullptr;
    ObjectId ownerId;
    std::function<void()> call;
    std::uint32_t key = 0;
    double due = 0.0;
    bool dead = false;
};

} // namespace Engine
