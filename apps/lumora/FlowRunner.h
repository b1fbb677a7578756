#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "framework/core/Messenger.h"
#include "FlowStepFamily.h"

namespace Lumora
{

// A scripted page flow (--flow F): a JSON file of an optional fixture and steps. The fixture
// (a record in the saved form, preference values, the mock ads' readiness) is written into the
// data directory before start-up; once the game scene has started, the steps run one after
// another (open or close a page, tap, long-press or drag a widget by its path, wait real or scaled
// seconds, pause or resume, move the wall clock, set the time scale, act on the game, fix the mock
// ads' readiness, ask for a rewarded video, expect a text, a visibility, an interactability, a
// record value, a broadcast, a count of save requests, an analytics line, a toast, the rewards
// granted, the volume; screenshot NAME). The run ends with exit code 0 when every expectation held, else 1
// with the failing step's index and reason on stderr.
class FlowRunner : public Engine::Component
{
public:
    // Reads the flow and writes its fixture; nullptr (after a line on stderr and a quit with 1)
    // when the file cannot be read.
    static FlowRunner* Create(const std::string& path, bool windowed);

protected:
    void OnFrame() override;

private:
    enum class Outcome
    {
        Done,    // the step is over: the next one runs on the next frame
        Running, // the step goes on next frame
        Failed,
    };

    bool WriteFixture(const nlohmann::json& fixture, std::string& reason);
    Outcome RunStep(const nlohmann::json& step);
    Outcome Act(const std::string& kind, const nlohmann::json& step);
    Outcome Expect(const nlohmann::json& step);
    Outcome Fail(std::string reason);
    void Finish(int exitCode);
    void Listen(const std::string& event, const std::string& argument);

    nlohmann::json flow_;
    std::string path_;
    bool windowed_ = false;
    bool started_ = false;
    std::size_t step_ = 0;
    std::string reason_;
    // The step under way: its seconds so far and its own progress.
    double stepSeconds_ = 0.0;
    int stepPhase_ = 0;
    double startFrames_ = 0.0;
    std::optional<bool> lastResult_;
    std::vector<std::unique_ptr<FlowStepFamily>> families_ = MakeFlowStepFamilies();
    std::map<std::string, std::int64_t, std::less<>> broadcasts_;
    std::map<std::string, Corvane::ListenerToken, std::less<>> listeners_;
    std::int64_t saveRequestsAtStart_ = 0;
    // Rewards granted to the flow's own video requests.
    std::int64_t rewards_ = 0;
};

} // namespace Lumora
