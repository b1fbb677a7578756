#pragma once

#include "engine/app/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace EngineTest
{

constexpr double Frame = 1.0 / 60.0;

// Writes every lifecycle call, as "<tag>.<callback>", into a shared journal.
class Probe : public Engine::Component
{
public:
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    bool wantsFixedUpdate = false;

    void Note(const char* what) const
    {
        if (journal != nullptr) journal->push_back(tag + "." + what);
    }

protected:
    void OnCreate() override { Note("OnCreate"); }
    void OnEnabled() override { Note("OnEnabled"); }
    void OnStart() override { Note("Start"); }
    void OnFixedStep() override
    {
        if (wantsFixedUpdate) Note("OnFixedStep");
    }
    void OnFrame() override { Note("Update"); }
    void OnAfterFrame() override { Note("OnAfterFrame"); }
    void OnDisabled() override { Note("OnDisabled"); }
    void OnDestroyed() override { Note("OnDestroyed"); }
};

inline Probe* AddProbe(Engine::SceneObject* object, std::vector<std::string>& journal, std::string tag)
{
    // Fields are set before OnCreate would see them only through a template; here the object is
    // inactive while the probe is wired, so OnCreate is journalled too.
    const bool wasActive = object->ActiveSelf();
    object->SetActive(false);
    auto* probe = object->AddComponent<Probe>();
    probe->journal = &journal;
    probe->tag = std::move(tag);
    object->SetActive(wasActive);
    return probe;
}

} // namespace EngineTest
