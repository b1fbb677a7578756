/*
 * Runs the service of the customer at the head of a facility's queue as a countdown, and picks the
 * facility a customer goes to next. StartDequeue sets the duration, Tick and QueueTimeSpeedUp
 * advance it, and it ends either in OnDequeDone, with a sale, a star draw and the callback, or in
 * CancelDequeue, with none of them. A duration above zero is the sign that a service is running,
 * so both endings put it back to zero. Star counts are kept in the record, from which
 * InitSpawnStars shows the stars again.
 */
#include "simulation/FacilityService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/geometric.hpp>

#include "config/assets/GameConfig.h"
#include "config/lumora/DistrictData.h"
#include "config/lumora/FacilityData.h"
#include "engine/core/Random.h"
#include "engine/schedule/Time.h"
#include "framework/core/ListExtensions.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/BuffManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/services/SeasonPassService.h"
#include "simulation/services/WorldUIService.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityCustomer.h"
#include "simulation/InteractionPoint.h"
#include "simulation/SafeNumbers.h"

namespace Lumora
{

using Cfg::Lumora::FacilityDataType;

namespace
{
bool QuickPassRuns()
{
    return Corvane::RecordManager::Data().QuickPassDuration > 0.0f;
}

float QuickPassPercent()
{
    // Without a config the factor is 1, so a running pass leaves the queue time unchanged.
    auto* config = GameConfig::Instance();
    return config != nullptr ? config->QuickPassPercent : 1.0f;
}

float DistrictValue(const DistrictController* district, FacilityDataType type)
{
    // A missing district or table row counts as 0: no queue time reduction and no spending.
    if (district == nullptr || district->TbDistrictData() == nullptr)
        return 0.0f;
    return district->TbDistrictData()->GetDataValueCurLevel(type);
}
} // namespace

void FacilityService::StartDequeue(std::function<void()> callback)
{
    OnDequeDoneCallback = std::move(callback);
    queueTimeDuration = facility.GetValue(FacilityDataType::QueueTime, facility.Level()) -
                        DistrictValue(facility.DistrictController(), FacilityDataType::ReduceQueueTime);
    // Remembers that the pass has already shortened this service, so that Tick does not apply the
    // percentage a second time. With 8 s and a factor of 0.5 the service takes 4 s, not 2 s.
    quickPass = false;
    if (facility.CanQuickPass && QuickPassRuns())
    {
        quickPass = true;
        queueTimeDuration *= QuickPassPercent();
    }
    queueTimeElapsed = 0.0f;
    // The head customer is noted here so that Tick can tell when somebody else, or nobody, stands
    // there. With an empty point it stays null, and a change at the head then does not cancel the
    // service.
    servedCustomer = nullptr;
    const FacilityPoints& points = facility.Points();
    if (!points.empty() && !points.front()->Customers.empty())
        servedCustomer = points.front()->Customers.front();

    // A reduction that reaches the queue time leaves nothing to count down: the customer is
    // served at once rather than standing at the head for ever.
    if (!(queueTimeDuration > 0.0f))
    {
        queueTimeDuration = 0.0f;
        OnDequeDone();
        return;
    }
    if (facility.IsShowInteractiveUI)
        queueCountDownItem = WorldUIService::Get().ShowQueueCountDown(facility);
}

void FacilityService::Tick()
{
    if (queueTimeDuration <= 0.0f)
        return;
    // The customer left the head, or the district began to build: nobody is there to pay.
    const FacilityPoints& points = facility.Points();
    // Pointers are compared, not counts: a customer who leaves while another moves up still ends
    // the service.
    bool headLeft = servedCustomer != nullptr &&
                    (points.empty() || points.front()->Customers.empty() ||
                     points.front()->Customers.front() != servedCustomer);
    if (headLeft || facility.DistrictIsBuilding())
    {
        CancelDequeue();
        return;
    }
    // A pass that starts during the service shortens the whole duration, not just the rest. At 6 s
    // of 10 s with a factor of 0.5 the duration becomes 5 s, so the check below completes the
    // service in this same frame.
    if (!quickPass && facility.CanQuickPass && QuickPassRuns())
    {
        quickPass = true;
        queueTimeDuration *= QuickPassPercent();
    }
    // The time is tested before it is advanced, so a service that reaches its duration in one
    // frame is completed by the next Tick.
    if (queueTimeElapsed < queueTimeDuration)
        queueTimeElapsed += Engine::Time::DeltaTime();
    else
        OnDequeDone();
}

void FacilityService::QueueTimeSpeedUp(float seconds)
{
    if (queueTimeDuration <= 0.0f)
        return;
    // Zero seconds stands for a quarter of the full duration, 2 s of an 8 s service. Unlike Tick,
    // reaching the end here completes the service within the call.
    queueTimeElapsed += seconds == 0.0f ? queueTimeDuration * 0.25f : seconds;
    if (queueTimeDuration <= queueTimeElapsed)
        OnDequeDone();
}

void FacilityService::CancelDequeue()
{
    queueTimeDuration = 0.0f;
    queueTimeElapsed = 0.0f;
    quickPass = false;
    servedCustomer = nullptr;
    // The callback is dropped uncalled, so whoever started the service gets no notice of the
    // cancellation.
    OnDequeDoneCallback = nullptr;
}

void FacilityService::OnDequeDone()
{
    float spending = DistrictValue(facility.DistrictController(), FacilityDataType::Spending);
    float ratio = 1.0f;
    if (auto* buffs = BuffManager::Instance())
        ratio = buffs->GetProfitRatioNow();
    // The fraction is dropped: a spending of 12 at a ratio of 1.3 gives 15.6 and pays 15.
    std::int32_t amount = TruncateToInt(spending * ratio);
    if (amount > 0)
    {
        Corvane::RecordManager::Data().AddCash(amount);
        Corvane::AnalyticsUtil::OvyCashGet(amount, "obtain_cash_transaction");
        const FacilityPoints& points = facility.Points();
        // The head is looked up again because this method can run with an empty point; the cash is
        // paid even when there is nobody to show it over.
        if (!points.empty() && !points.front()->Customers.empty() && points.front()->Customers.front() != nullptr)
            WorldUIService::Get().ShowCheckoutCash(*points.front()->Customers.front(), amount);
    }
    // A sale is counted even when its amount is 0, though it then brings no cash entry and no
    // popup.
    if (auto* manager = DistrictsManager::Instance())
        manager->CountSale(amount);
    ShowWorldUIStar();

    // The state is cleared before the callback runs. Done afterwards, it would wipe out a service
    // that the callback has just started.
    queueTimeDuration = 0.0f;
    queueTimeElapsed = 0.0f;
    servedCustomer = nullptr;
    // Taken out before the call: the customer's callback may start the next service here.
    std::function<void()> callback = std::move(OnDequeDoneCallback);
    OnDequeDoneCallback = nullptr;
    if (callback)
        callback();
}

void FacilityService::ShowWorldUIStar()
{
    const Cfg::Lumora::FacilityData* tbFacilityData = facility.TbFacilityData();
    if (tbFacilityData == nullptr)
        return;
    const std::int32_t facilityId = facility.FacilityId();
    glm::vec3 position = facility.StarUIPosition().Position();
    float chance = tbFacilityData->SpawnStarChance;
    bool novice = Corvane::RecordHooks::Novice().IsNovice();
    // Being a novice opens this gate even at a chance of 0, but the roll further down still
    // decides.
    if (!((novice || chance > 0.0f) && SeasonPassService::Get().CanSpawnStars()))
        return;
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // A negative saved count is read as 0, so it cannot allow more stars than the maximum.
    std::int32_t shown = std::max(0, record.GetStarSpawnCount(facilityId));
    if (shown >= tbFacilityData->SpawnStarMaxCount)
        return;
    float roll = Engine::Random::Value();
    // While the season pass is enabled and still at level 0, a star comes whatever the roll,
    // though the maximum count above still holds.
    bool firstSeasonLevel =
        record.SeasonPassState == Corvane::SeasonPassState::Enable && record.CurrentSeasonLevel == 0;
    if (!(roll <= chance || firstSeasonLevel))
        return;
    // The count is saved along with each new star, which lets InitSpawnStars show the same number
    // later.
    record.SetStarSpawnCount(facilityId, shown + 1);
    WorldUIService::Get().ShowStar(facilityId, position);
}

void FacilityService::InitSpawnStars()
{
    if (!SeasonPassService::Get().CanSpawnStars())
        return;
    // Shows the saved number of stars without raising the count, so repeated starts do not use up
    // the maximum.
    std::int32_t shown = std::max(0, Corvane::RecordManager::Data().GetStarSpawnCount(facility.FacilityId()));
    glm::vec3 position = facility.StarUIPosition().Position();
    for (std::int32_t i = 0; i < shown; ++i)
        WorldUIService::Get().ShowStar(facility.FacilityId(), position);
}

std::int32_t FacilityService::GetNextAvailableFacilityIdRandom(FacilityCustomer* customer)
{
    double now = Engine::Time::RealtimeSinceStartup();
    // Reordering is allowed at most once in 3 s of real time. As lastSortTime begins at 4.0, the
    // first chance comes after second 7; calls in between take the lists in the order they find
    // them.
    if (now - lastSortTime > 3.0)
    {
        lastSortTime = now;
        canSort = true;
    }
    std::int32_t id = TryGetIdFromNextFacilityByPriority(customer, 1);
    if (id == -1)
        id = TryGetIdFromNextFacilityByPriority(customer, 2);
    if (id == -1)
        id = TryGetIdFromNextFacilityByPriority(customer, 3);
    // The permission covers all the priorities tried in this call and is withdrawn before the next
    // one.
    canSort = false;
    return id;
}

std::int32_t FacilityService::TryGetIdFromNextFacilityByPriority(FacilityCustomer* customer, std::int32_t priority)
{
    if (facility.TbFacilityData() == nullptr)
        return -1;
    std::vector<std::int32_t>* candidates = facility.TbFacilityData()->GetFacilityIdsRandomByPriority(priority);
    if (candidates == nullptr || candidates->empty())
        return -1;
    DistrictsManager* manager = DistrictsManager::Instance();
    if (manager == nullptr)
        return -1;

    if (candidates->size() > 1 && canSort)
    {
        FacilityController* first = manager->GetFacility(candidates->front());
        // The first candidate's point type decides for the whole list: queues are ordered by load,
        // other kinds are shuffled to spread the customers.
        if (first != nullptr && first->PointType == InteractionPointType::Queue)
        {
            glm::vec3 from = customer != nullptr ? customer->CustomerPosition() : glm::vec3(0.0f);
            // The pair compares the customer count first and the distance second: (2, 9.0) comes
            // before (3, 1.0), and (2, 4.0) before both.
            auto load = [manager, from](std::int32_t id) {
                FacilityController* facility = manager->GetFacility(id);
                // A facility left out of the scene sorts last.
                if (facility == nullptr)
                    return std::pair<std::int32_t, float>(std::numeric_limits<std::int32_t>::max(), 0.0f);
                return std::pair<std::int32_t, float>(facility->Points().TotalCustomerCount(),
                                                      glm::distance(from, facility->Owner().Position()));
            };
            std::sort(candidates->begin(), candidates->end(),
                      [&load](std::int32_t a, std::int32_t b) { return load(a) < load(b); });
        }
        else
        {
            Corvane::ListExtensions::Shuffle(*candidates);
        }
    }

    // This asks about the district of this facility, not of the candidates; while it is not
    // operating, no follow-up is given at any priority.
    if (!facility.DistrictIsOperating())
        return -1;
    for (std::int32_t id : *candidates)
    {
        FacilityController* candidate = manager->GetFacility(id);
        // The first match in list order wins, so the ordering above is what steers customers to
        // short queues. Unbuilt facilities, at level 0, are passed over.
        if (candidate != nullptr && candidate->Level() >= 1 && candidate->Points().GetPoint(nullptr) != nullptr)
            return id;
    }
    return -1;
}

} // namespace Lumora
