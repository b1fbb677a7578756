// One frame of a full cinema: every district built at its top level and every queue serving, on
// the shipped data set (LUMORA_RESOURCES, else data/ next to the executable). Customers' walking
// is not part of it.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "config/lumora/FacilityData.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/ResourcesManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/record/RecordHooks.h"
#include "engine/io/Files.h"
#include "GameComponents.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityCustomer.h"
#include "simulation/InteractionPoint.h"

namespace
{

class WaitingCustomer : public Lumora::FacilityCustomer
{
public:
    glm::vec3 CustomerPosition() const override { return glm::vec3(0.0f); }
    Lumora::CustomerState GetCustomerState() const override { return Lumora::CustomerState::DeQueue; }
};

// Keeps a facility serving: each sale starts the next service for the same customer. A service
// without length (completed inside StartDequeue) is not restarted from its own callback.
void KeepServing(Lumora::FacilityController* facility)
{
    auto starting = std::make_shared<bool>(true);
    facility->Service().StartDequeue([facility, starting] {
        if (!*starting)
            KeepServing(facility);
    });
    *starting = false;
}

void BM_FullCinemaFrame(benchmark::State& state)
{
    Engine::Resources::SetRoot(Engine::Resources::ResolveRoot(""));
    Corvane::ResourcesManager::SetTextSource([](std::string_view path) -> std::optional<std::string> {
        const std::string* text = Engine::Resources::LoadText(path);
        return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
    });
    Cfg::Lumora::TableManager::Init();
    Engine::Runtime runtime;
    // The game scene carries the UI root, its pages and the start-up managers beside the cinema.
    Lumora::RegisterGameComponents();
    // The record is loaded first, from an empty folder, so the start sequence keeps the cinema
    // written into it below instead of loading a fresh one over it.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "lumora-bench-full-cinema";
    std::filesystem::remove_all(folder);
    Engine::Files::SetPersistentDataDir(folder);
    Corvane::RecordManager::Instance()->Init();

    auto& record = Corvane::RecordManager::Data();
    record.SetComplete(std::string(Corvane::INoviceState::StartPhaseName), true);
    for (const auto* district : Cfg::Lumora::TableManager::TbDistricts().DataList())
    {
        auto& saved = record.GetDistrictRecordDataByID(district->Id);
        saved.DistrictState = Corvane::DistrictState::Operating;
        for (std::int32_t id : district->FacilityIds)
        {
            const auto& row = Cfg::Lumora::TableManager::TbFacilities().GetById(id);
            saved.SetFacilityLevel(id, static_cast<std::int32_t>(row.LevelInfo.size()) - 1);
        }
    }
    if (!Engine::SceneManager::LoadScene("Game"))
    {
        state.SkipWithError("the game scene does not load");
        return;
    }
    auto* manager = Engine::SceneManager::FindObjectOfType<Lumora::DistrictsManager>();
    // The scene's game manager runs the cinema's start-up in its own order on the first frames.
    for (int frame = 0; frame < 600 && manager != nullptr && !manager->IsInitted(); ++frame)
        runtime.Loop().RunFrame(1.0 / 60.0);
    if (manager == nullptr || !manager->IsInitted())
    {
        state.SkipWithError("the cinema does not start");
        return;
    }

    std::vector<std::unique_ptr<WaitingCustomer>> customers;
    for (const auto& [id, facility] : manager->FacilityControllers)
    {
        if (facility->PointType != Lumora::InteractionPointType::Queue || facility->Points().empty())
            continue;
        customers.push_back(std::make_unique<WaitingCustomer>());
        facility->Points().front()->Hold(customers.back().get());
        KeepServing(facility);
    }
    std::size_t serving = 0;
    for (const auto& [id, facility] : manager->FacilityControllers)
        serving += facility->Service().IsServing() ? 1 : 0;
    state.counters["serving"] = static_cast<double>(serving);
    // A cinema that serves nothing is not the full cinema this frame is meant to cost.
    if (serving == 0)
    {
        state.SkipWithError("no facility is serving");
        return;
    }
    for (auto _ : state)
        runtime.Loop().RunFrame(1.0 / 60.0);
    Corvane::ResourcesManager::SetTextSource(nullptr);
}

} // namespace

BENCHMARK(BM_FullCinemaFrame)->Unit(benchmark::kMicrosecond);
