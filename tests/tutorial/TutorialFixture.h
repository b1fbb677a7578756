#pragma once

#include <string>
#include <vector>

#include "engine/TempDir.h"
#include "framework/app/record/IOUtils.h"
#include "ui/ShippedPagesFixture.h"
#include "engine/io/Files.h"
#include "engine/schedule/Time.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceManager.h"
#include "tutorial/NoviceNPCRenderer.h"
#include "tutorial/NovicePhase.h"
#include "tutorial/NoviceStepBase.h"

// A step that finishes at once or waits until told; counts what happened to it.
class FakeStep : public Lumora::NoviceStepBase
{
public:
    bool immediate = false;
    bool ready = true;
    int executed = 0;
    int posts = 0;
    int finished = 0;

    void Execute() override
    {
        NoviceStepBase::Execute();
        ++executed;
        if (immediate)
            PostExecute();
    }
    void PostExecute() override
    {
        ++posts;
        if (!ready)
            return;
        ++finished;
        NoviceStepBase::PostExecute();
        Lumora::NoviceManager::Existing()->NextStep();
    }
};

struct FakeStepSpec
{
    bool immediate = false;
    float timescale = 1.0f;
};

// The tutorial canvas over the shipped pages: the three phases with fake steps, the guide mask with its
// tips and the guide character, and a record whose saves land in a folder of the test's own.
class TutorialFixture : public ShippedPages
{
protected:
    static constexpr const char* PhaseNames[] = {"StartPhase", "ScreeningRoomPhase", "SeasonPhase"};

    TutorialFixture()
    {
        previousDataDir_ = Engine::Files::PersistentDataDir();
        Engine::Files::SetPersistentDataDir(dataDir_.Path());
        Corvane::RecordHooks::SetNovice(nullptr);
        Corvane::IOUtils::UseKey("00112233445566778899aabbccddeeff");
        records = Engine::SceneObject::Create("RecordManager")->AddComponent<Corvane::RecordManager>();
        records->Init();
        Lumora::NoviceManager::EntranceCanSpawn = false;
    }
    ~TutorialFixture() override
    {
        Engine::Time::SetTimeScale(1.0f);
        Corvane::IOUtils::UseKey({});
        Engine::Files::SetPersistentDataDir(previousDataDir_);
    }

    // Phases in order StartPhase, ScreeningRoomPhase, SeasonPhase.
    void BuildTutorial(const std::vector<std::vector<FakeStepSpec>>& phases)
    {
        tutorial = Engine::SceneObject::Create("NoviceRoot");
        Engine::UI::RectOf(*tutorial).StretchToParent();
        auto* canvas = tutorial->AddComponent<Engine::UI::Canvas>();
        canvas->sortingOrder = 10;
        tutorial->AddComponent<Engine::UI::CanvasScaler>();
        steps.clear();
        for (std::size_t p = 0; p < 3; ++p)
        {
            auto* phase = Engine::SceneObject::Create(PhaseNames[p], tutorial);
            // As in the shipped template: the steps' own rectangles lie on the tutorial canvas.
            Engine::UI::RectOf(*phase).StretchToParent();
            steps.emplace_back();
            if (p < phases.size())
                for (std::size_t s = 0; s < phases[p].size(); ++s)
                    AddStep(*phase, p, phases[p][s], s);
            phase->AddComponent<Lumora::NovicePhase>();
        }
        BuildMask();
        character = Engine::SceneObject::Create("Guide", tutorial)->AddComponent<Lumora::NoviceNPCRenderer>();
        manager = tutorial->AddComponent<Lumora::NoviceManager>();
    }

    // New steps for one phase of the tutorial built: a second launch, or another case of a table.
    // The managers are the run's single instances, so the tree itself stays.
    void Rescript(std::size_t phaseIndex, const std::vector<FakeStepSpec>& specs)
    {
        Lumora::NovicePhase* phase = manager->PhaseNamed(PhaseNames[phaseIndex]);
        for (FakeStep* old : steps[phaseIndex])
            Engine::Destroy(&old->Owner());
        steps[phaseIndex].clear();
        for (std::size_t s = 0; s < specs.size(); ++s)
            AddStep(phase->Owner(), phaseIndex, specs[s], s);
        phase->CollectSteps();
        manager->GuidePlaying = false;
    }

    // A start phase of real steps of kind T (and nothing else), made by make for each.
    template <typename T>
    std::vector<T*> ScriptStart(int count)
    {
        Lumora::NovicePhase* phase = manager->StartPhase.Get();
        ClearStart();
        std::vector<T*> made;
        for (int i = 0; i < count; ++i)
            made.push_back(Box(("Real" + std::to_string(i)).c_str(), &phase->Owner(), {80, 40})->AddComponent<T>());
        phase->CollectSteps();
        manager->GuidePlaying = false;
        return made;
    }

    // Every step of the start phase gone, those of an earlier case of a table included.
    void ClearStart()
    {
        const std::vector<Engine::SceneObject*> old = manager->StartPhase->Owner().Children();
        for (Engine::SceneObject* child : old)
            Engine::Destroy(child);
        steps[0].clear();
    }

    void BuildMask()
    {
        auto* object = Engine::SceneObject::Create("GuideMask", tutorial);
        Engine::UI::RectOf(*object).StretchToParent();
        maskImage = object->AddComponent<Engine::UI::Image>();
        guide = object->AddComponent<Lumora::GuideManager>();
        object->AddComponent<Lumora::RectGuide>();
        object->AddComponent<Lumora::CircleGuide>();
        auto* block = Engine::SceneObject::Create("BlockAll", object);
        Engine::UI::RectOf(*block).StretchToParent();
        guide->blockAll = &Engine::UI::RectOf(*block);
        Engine::Handle<Engine::UI::UiRect>* tips[] = {&guide->circleLeftTip, &guide->circleRightTip,
                                                      &guide->circleLeftBottomTip, &guide->circleRightBottomTip};
        for (int i = 0; i < 4; ++i)
        {
            auto* tip = Box(("Tip" + std::to_string(i)).c_str(), object, {10, 10});
            tip->SetActive(false);
            *tips[i] = &Engine::UI::RectOf(*tip);
        }
        guide->Init();
    }

    void AddStep(Engine::SceneObject& phase, std::size_t phaseIndex, const FakeStepSpec& spec, std::size_t index)
    {
        auto* step = Engine::SceneObject::Create("Step" + std::to_string(index), &phase)->AddComponent<FakeStep>();
        step->immediate = spec.immediate;
        step->timescale = spec.timescale;
        steps[phaseIndex].push_back(step);
    }

    bool Complete(const char* phase) { return Corvane::RecordManager::Data().IsComplete(phase); }
    bool SaveWritten() const { return std::filesystem::exists(records->FilePath()); }

    TempDir dataDir_;
    std::filesystem::path previousDataDir_;
    Corvane::RecordManager* records = nullptr;
    Engine::SceneObject* tutorial = nullptr;
    Lumora::NoviceManager* manager = nullptr;
    Lumora::GuideManager* guide = nullptr;
    Lumora::NoviceNPCRenderer* character = nullptr;
    Engine::UI::Image* maskImage = nullptr;
    std::vector<std::vector<FakeStep*>> steps;
};
