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
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override
    {
        if (wantsFixedUpdate) Note("FixedUpdate");
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

inline Probe* AddProbe(Engine::SceneObject* object, std::vector<std::string>& journal, std::string tag)
{
    // Fields are set before Awake would see them only through a template; here the object is
    // inactive while the probe is wired, so Awake is journalled too.
    const bool wasActive = object->ActiveSelf();
    object->SetActive(false);
    auto* probe = object->AddComponent<Probe>();
    probe->journal = &journal;
    probe->tag = std::move(tag);
    object->SetActive(wasActive);
    return probe;
}

} // namespace EngineTest
