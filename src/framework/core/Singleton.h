#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Object.h"
// After Object.h: the runtime header needs it declared.
#include "engine/app/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/TypeName.h"

namespace Corvane
{

// Base of the scene singletons: T derives from Singleton<T>. Instance answers the cached
// component, else the first T in the loaded scenes (inactive objects included), else a new
// component on a new object named after T's class that survives scene loads.
//
// Once a T component has been destroyed, Instance answers none for the rest of the run (the
// running Engine::Runtime): code that can run while the application ends must allow for none.
// A manager placed in a scene dies with it, so managers meant to live for the whole run must not
// be placed in the splash scene.
template <typename T>
class Singleton : public Engine::Component
{
public:
    static T* Instance()
    {
        T* cached = Existing();
        if (cached == nullptr && !applicationIsQuitting && Engine::Runtime::Current() != nullptr)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(ClassNameOf<T>());
            // Kept inactive while the component is added, so that an OnCreate asking for Instance
            // finds this component instead of making a second one.
            object->SetActive(false);
            cached = object->AddComponent<T>();
            instance = cached;
            object->KeepAcrossScenes();
            object->SetActive(true);
        }
        return cached;
    }

    // The instance when there is one, never made: code that only reads a manager asks this. Once
    // found it is held, so only a run without one searches again.
    static T* Existing()
    {
        Engine::Runtime* runtime = Engine::Runtime::Current();
        if (runtime == nullptr)
            return nullptr;
        if (runtime->Serial() != runOfState)
        {
            // A new run: nothing of the previous one applies.
            runOfState = runtime->Serial();
            applicationIsQuitting = false;
            instance.Reset();
        }
        if (applicationIsQuitting)
            return nullptr;
        auto* cached = static_cast<T*>(instance.Get());
        if (cached == nullptr)
        {
            cached = Engine::SceneManager::FindObjectOfType<T>(true);
            instance = cached;
        }
        return cached;
    }

protected:
    Singleton() = default;

    // A manager with a destroy step of its own replaces this one and so keeps its kind reachable.
    void OnDestroyed() override
    {
        if (Engine::Runtime* runtime = Engine::Runtime::Current())
            runOfState = runtime->Serial();
        applicationIsQuitting = true;
    }

private:
    static inline Engine::Handle<Engine::Component> instance;
    static inline bool applicationIsQuitting = false;
    static inline std::uint64_t runOfState = 0;
};

} // namespace Corvane
