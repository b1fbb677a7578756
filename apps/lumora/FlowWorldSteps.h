#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Lumora
{

// The steps of the scripted flows that reach past the pages into the cinema: a tap on a district
// (by id, or the first unbuilt one whose conditions hold), the mock video's readiness and its
// reward tap, a mark of where the camera looks; and the expectations on a district's construction and on the
// camera against its mark. Each answers nothing for a step that is not one of its own.
class FlowWorldSteps
{
public:
    // true when the step is done, false (with the reason) when it cannot be.
    std::optional<bool> Act(const std::string& kind, const nlohmann::json& step, std::string& reason);
    // Whether the expectation holds, with what was found otherwise.
    std::optional<bool> Expect(const std::string& kind, const nlohmann::json& step, std::string& failure) const;

private:
    int DistrictOf(const nlohmann::json& step) const;

    int tappedDistrict_ = 0;
    bool cameraMarked_ = false;
    float markX_ = 0.0f, markY_ = 0.0f, markZ_ = 0.0f, markSize_ = 0.0f;
};

} // namespace Lumora
