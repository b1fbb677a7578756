/*
 * Binds the rooms to their facilities, then drives all of them through one shared phase on the
 * game minute. The last phase change of a round calls RefreshScreeningRoom, which makes each
 * coming show the running one, picks the following movie and sets the line-up budget for the next
 * round. Customers spend that budget through TryLineUpToSeeMovie and later ask TryGetSeat for a
 * place, and each works in a single phase. Init needs the districts, movies and record data ready,
 * since it reads them all and ends with a first refresh. The small classes at the top let the
 * clock, the district estimates and the markers reach the rooms without holding the manager's
 * type.
 */
#include "simulation/rooms/ScreeningRoomsManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/lumora/DistrictData.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbFacilites.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/core/BuildConfig.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/CinemaSounds.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/services/TaskService.h"
#include "simulation/GameTimeManager.h"
#include "simulation/SafeNumbers.h"
#include "simulation/movies/CurrentGameConfig.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/presentation/ScreeningRoomShows.h"

namespace Lumora
{

using Cfg::Lumora::FacilityType;
using Cfg::Lumora::TableManager;

namespace
{
// The game clock moves the shows and settles their tickets through this.
class RoomsShowClock final : public ShowClock
{
public:
    void UpdateState() override
    {
        if (ScreeningRoomsManager* rooms = ScreeningRoomsManager::Instance())
            rooms->UpdateState();
    }
    void ResetAllMovieStateToNoPlayed() override
    {
        if (MoviesManager* movies = MoviesManager::Instance(); movies != nullptr && movies->Initted())
            movies->ResetAllMovieStateToNoPlayed();
    }
    std::vector<std::int32_t> LastHourIncomes() const override
    {
        // The position in the list is the room number: entry 0 is the blank slot and gives 0, and
        // rooms follow from 1. Before Init the list is empty.
        std::vector<std::int32_t> incomes;
        if (ScreeningRoomsManager* rooms = ScreeningRoomsManager::Instance(); rooms != nullptr && rooms->Initted())
            for (const ScreeningRoomInfo& room : rooms->ScreeningRoomInfos)
                incomes.push_back(room.ScreeningRoomIndex > 0 ? room.LastHourIncome() : 0);
        return incomes;
    }
};

// The district's estimates read the rooms through this.
class RoomEstimates final : public ScreeningRoomEstimates
{
public:
    std::int32_t TotalEstimateDailyIncome() const override
    {
        ScreeningRoomsManager* rooms = ScreeningRoomsManager::Instance();
        return rooms != nullptr ? rooms->TotalEstimateDailyIncome() : 0;
    }
    std::int32_t GetScheduledMovieCount() const override
    {
        MoviesManager* movies = MoviesManager::Instance();
        return movies != nullptr && movies->Initted() ? movies->GetScheduledMovieCount() : 0;
    }
};

// The district markers read a room's running movie through this; the rooms are the manager's for
// the run, so the answers stay valid while the districts live.
class RoomShows final : public ScreeningRoomShows
{
public:
    explicit RoomShows(ScreeningRoomsManager& rooms)
    {
        // Slot 0 keeps a null room pointer, so FindRoom must start at 1 as well. The pointers lead
        // into the manager's fixed array, whose elements never move.
        for (std::size_t k = 1; k < rooms.ScreeningRoomInfos.size(); ++k)
            shows[k].room = &rooms.ScreeningRoomInfos[k];
    }
    const ScreeningRoomShow* FindRoom(const FacilityController& mainBody) const override
    {
        for (std::size_t k = 1; k < shows.size(); ++k)
            if (shows[k].room->ScreeningRoomController == &mainBody)
                return &shows[k];
        return nullptr;
    }

private:
    struct Show final : ScreeningRoomShow
    {
        const ScreeningRoomInfo* room = nullptr;
        std::int32_t ScreeningRoomIndex() const override { return room->ScreeningRoomIndex; }
        std::int32_t LastMovieId() const override { return room->LastMovieId; }
    };
    std::array<Show, ScreeningRoomsManager::RoomCount + 1> shows{};
};

bool IsNovice()
{
    return Corvane::RecordHooks::Novice().IsNovice();
}

// Wraps at midnight: with 24 hours, 22 gives 23 and 23 gives 0.
std::int32_t NextHour(std::int32_t hour)
{
    return hour >= MoviesManager::HoursPerDay - 1 ? 0 : hour + 1;
}

const std::vector<std::int32_t>& SeatsOfRoom(const FacilityController& mainBody)
{
    // The function returns a reference, so the empty answer must be an object that outlives the
    // call.
    static const std::vector<std::int32_t> none;
    const DistrictController* district = mainBody.DistrictController();
    if (district == nullptr || district->TbDistrictData() == nullptr)
        return none;
    return district->TbDistrictData()->GetFacilityIdsByType(FacilityType::ScreeningRoomSeat);
}
} // namespace

ScreeningRoomsManager::ScreeningRoomsManager() = default;
ScreeningRoomsManager::~ScreeningRoomsManager()
{
    RoomTicketPrices::Clear(this);
}

void ScreeningRoomsManager::Init()
{
    const auto& mainBodies = TableManager::TbFacilities().GetFacilityIds(FacilityType::ScreeningRoomMainBody);
    DistrictsManager& districts = *DistrictsManager::Instance();
    if (districts.DistrictControllers.Empty())
    {
        // A start without the cinema's scene (the start sequence's own checks) has no rooms to run.
        Engine::Log::Warning("ScreeningRoomsManager: the scene has no districts; no screening room runs");
        // Leaves initted false, which turns UpdateState into a no-op and makes RoomTicketPrice
        // answer 0.
        return;
    }
    std::vector<std::string> problems;
    if (mainBodies.size() != static_cast<std::size_t>(RoomCount))
        problems.push_back(fmt::format("the facility table has {} screening-room main bodies, not {}",
                                       mainBodies.size(), RoomCount));

    ScreeningRoomInfos = {};
    const std::int32_t hour = Corvane::RecordManager::Data().GameHour;
    MoviesManager& movies = *MoviesManager::Instance();
    // Keeps the loop inside both the list and the array when the count is wrong: 10 main bodies
    // bind 8 rooms, 6 bind 6. The mismatch itself is already noted as a problem.
    const std::size_t rooms = std::min(mainBodies.size(), static_cast<std::size_t>(RoomCount));
    for (std::size_t k = 1; k <= rooms; ++k)
    {
        ScreeningRoomInfo& info = ScreeningRoomInfos[k];
        info.ScreeningRoomIndex = static_cast<std::int32_t>(k);
        info.ScreeningRoomId = mainBodies[k - 1];
        info.ScreeningRoomController = districts.GetFacility(info.ScreeningRoomId);
        if (info.ScreeningRoomController == nullptr)
        {
            problems.push_back(fmt::format("room {} (facility {}) has no controller in the scene", k, info.ScreeningRoomId));
            // The checks below dereference the controller, so a room without one must stop here.
            continue;
        }
        if (info.ScreeningRoomController->PointType != InteractionPointType::Queue ||
            info.ScreeningRoomController->Points().empty())
            problems.push_back(fmt::format("room {} (facility {}) has no line-up queue", k, info.ScreeningRoomId));
        bool hasSeat = false;
        for (std::int32_t seatId : SeatsOfRoom(*info.ScreeningRoomController))
            if (const FacilityController* seat = districts.GetFacility(seatId); seat != nullptr && !seat->Points().empty())
                hasSeat = true;
        if (!hasSeat)
            problems.push_back(fmt::format("room {} (facility {}) has no seats", k, info.ScreeningRoomId));

        // The current hour's movie goes into the next slot on purpose, because the refresh at the
        // end of Init moves it to the running one. Starting at hour 14, the movie of 14 ends up
        // running and that of 15 becomes next. The test for a positive id keeps an empty slot from
        // reaching the record lookup.
        const std::int32_t scheduled = movies.GetScheduledMovie(info.ScreeningRoomIndex, hour);
        info.NextMovieId = scheduled > 0 && movies.GetMovieRecordData(scheduled).IsTodayPlayed ? -1 : scheduled;
        info.LastMovieId = -1;
    }
    // Thrown before anything is registered below, so a failed first Init leaves no estimates,
    // clock or shows pointing at half-bound rooms.
    if (!problems.empty())
    {
        std::string text = "ScreeningRoomsManager: the screening rooms do not fit the tables and scene:";
        for (const std::string& problem : problems)
            text += "\n  " + problem;
        throw std::runtime_error(text);
    }
    ScreeningRoomEstimates::Set(std::make_shared<RoomEstimates>());
    ShowClock::Set(std::make_shared<RoomsShowClock>());
    ScreeningRoomShows::Set(std::make_shared<RoomShows>(*this));
    // Set before the prices are registered, because RoomTicketPrice answers 0 while this is false.
    initted = true;
    RoomTicketPrices::Set(this);
    RefreshScreeningRoom();
}

void ScreeningRoomsManager::OnDestroyed()
{
    // The registered shows point into this object's room array and the prices were registered with
    // this pointer, so they are withdrawn before the object goes.
    ScreeningRoomEstimates::Set(nullptr);
    ShowClock::Set(nullptr);
    ScreeningRoomShows::Set(nullptr);
    RoomTicketPrices::Clear(this);
    Singleton::OnDestroyed();
}

void ScreeningRoomsManager::ChangePhase(ScreeningRoomPhase phase)
{
    screeningRoomPhase = phase;
}

void ScreeningRoomsManager::UpdateState()
{
    if (!initted)
        return;
    const GameConfig& config = CurrentGameConfig();
    const std::int32_t minute = Corvane::RecordManager::Data().GameMinute;
    const ScreeningRoomPhase phase = screeningRoomPhase;
    // A sleeping machine accepts whichever mark comes first, so a game started in mid-hour joins
    // the cycle there. After that each phase follows only its predecessor. Marks are matched by
    // equality, so the clock has to call this for every minute; a mark that is passed over is not
    // caught up. The else-if chain makes at most one change per call.
    const bool sleeping = phase == ScreeningRoomPhase::Sleep;

    if ((sleeping || phase == ScreeningRoomPhase::StartPlayMovie) && minute == config.MovieLineUpStartTime)
        ChangePhase(ScreeningRoomPhase::StartLineUp);
    else if ((sleeping || phase == ScreeningRoomPhase::StartLineUp) && minute == config.MovieLineUpEndTime)
        ChangePhase(ScreeningRoomPhase::EndLineUp);
    else if ((sleeping || phase == ScreeningRoomPhase::EndLineUp) && minute == config.LastMovieEndTime)
        // Seated customers see this and leave in their own steps.
        ChangePhase(ScreeningRoomPhase::StopPlayLastMovie);
    else if ((sleeping || phase == ScreeningRoomPhase::StopPlayLastMovie) && minute == config.CustomerGetInTime)
    {
        // The rooms still hold the coming movie in NextMovieId here, as the rotation waits for
        // MovieStartTime. The sound plays once for all rooms together, and not at all when none
        // has a show.
        const bool anyShow = std::any_of(ScreeningRoomInfos.begin() + 1, ScreeningRoomInfos.end(),
                                         [](const ScreeningRoomInfo& room) { return room.NextMovieId > 0; });
        if (anyShow)
            PlayCinemaSound(&AudioConfig::MovieStart);
        ChangePhase(ScreeningRoomPhase::CustomerGetIn);
    }
    else if ((sleeping || phase == ScreeningRoomPhase::CustomerGetIn) && minute == config.MovieStartTime)
    {
        RefreshScreeningRoom();
        ChangePhase(ScreeningRoomPhase::StartPlayMovie);
    }
}

void ScreeningRoomsManager::RefreshScreeningRoom()
{
    MoviesManager& movies = *MoviesManager::Instance();
    const std::int32_t hour = Corvane::RecordManager::Data().GameHour;
    const std::int32_t nextHour = NextHour(hour);
    for (std::int32_t k = 1; k <= RoomCount; ++k)
    {
        ScreeningRoomInfo& room = ScreeningRoomInfos[static_cast<std::size_t>(k)];
        // A slot that Init has not bound still has index 0.
        if (room.ScreeningRoomIndex == 0)
            continue;
        // The ended show is marked before the lookup below. If a room ran movie A at 13, runs B at
        // 14 and has A again at 15, the refresh at 14 marks A and then finds it already played, so
        // no movie is next.
        if (room.LastMovieId > 0)
            movies.GetMovieRecordData(room.LastMovieId).IsTodayPlayed = true;
        room.LastMovieId = room.NextMovieId;
        std::int32_t next = movies.GetScheduledMovie(k, nextHour);
        // The marks are cleared during hour 0, so the turn of the day tests nothing.
        if (next > 0 && movies.GetMovieRecordData(next).IsTodayPlayed && hour != 23 && hour != 0)
            next = -1;
        // The audience moves together with its movie, because LastHourIncome multiplies the two.
        // It must be copied before the next count is cleared for the coming line-up.
        room.LastCustomerCount = room.NextCustomerCount;
        room.NextMovieId = next;
        TaskService::Get().AddStatics(room.LastCustomerCount, static_cast<std::int32_t>(Cfg::Lumora::TaskType::CustomerCount));
        room.NextCustomerCount = 0;
        room.UpdateMovieRate();
    }
    // Runs after the loop because it counts the rooms by their new NextMovieId.
    CalculateSeatCount();
}

void ScreeningRoomsManager::CalculateSeatCount()
{
    const std::int32_t n = DistrictsManager::Instance()->GetHallPassengerCount();
    // The tutorial takes precedence over an empty hall. Catching n <= 0 here also keeps
    // ComputeSeatCount from dividing by zero.
    if (IsNovice() || n <= 0)
    {
        maxSeatCount = IsNovice() ? NoviceSeatCount : EmptyHallSeatCount;
        Engine::Log::Info("候影厅人数：{} 待观影人数：{}", n, maxSeatCount);
        return;
    }
    std::int32_t rooms = 0;
    for (std::size_t k = 1; k < ScreeningRoomInfos.size(); ++k)
        if (ScreeningRoomInfos[k].NextMovieId > 0)
            ++rooms;
    maxSeatCount = ComputeSeatCount(n, rooms, CurrentGameConfig().KN, Corvane::BuildConfig::IsDebug());
}

std::int32_t ScreeningRoomsManager::ComputeSeatCount(std::int32_t hallCount, std::int32_t roomsWithMovie,
                                                     const glm::vec3& kn, bool logIt)
{
    const float hall = static_cast<float>(hallCount);
    // Multiplied by hall below, this adds just 0.2: the base of the power is hall / 2 + 0.1, for
    // example 50.1 for 100 customers.
    const float b = (20.0f / hall) * 0.01f + 1.0f;
    const std::int32_t c = 20 * roomsWithMovie;
    const float cf = static_cast<float>(c);
    // With kn = (1, 10, 0.5), 100 customers and 2 rooms, c is 40 and v is 20 + (50.1 - 5 - 4) =
    // 61.1. The cap of 20 places per room then makes it 40. With no movie scheduled c is 0, so the
    // result is 0 or less and nobody can line up.
    const float v = kn.z * cf + ((std::pow(b * hall * 0.5f, kn.x) - 5.0f) - cf / kn.y);
    const std::int32_t d = std::min(TruncateToInt(v), c);
    // A result more than a third above the hall's head count falls back to that count. With the
    // same kn, 20 customers and 4 rooms give v = 37.1, so d is 37; 0.75 * 37 = 27.75 exceeds 20,
    // and the answer is 20.
    const std::int32_t seats = 0.75f * static_cast<float>(d) > hall ? hallCount : d;
    if (logIt)
        Engine::Log::Info("候影厅人数：{} 拥挤系数：{} 影厅承载力：{} 实际承载力：{} 待观影人数：{}", hallCount, b, c, v, seats);
    return seats;
}

bool ScreeningRoomsManager::TryLineUpToSeeMovie(std::int32_t& screeningRoomIndex)
{
    screeningRoomIndex = -1;
    if (screeningRoomPhase != ScreeningRoomPhase::StartLineUp || maxSeatCount < 1)
        return false;
    for (std::int32_t tries = 0; tries < RoomCount; ++tries)
    {
        // The cursor moves before the room is tested, so it starts at room 1, returns to 1 after
        // 8, and the next customer begins one room further on. A room whose queue has no free
        // point passes the turn to the following one. The loop bound limits a call to one round.
        curCheckIndex = curCheckIndex >= RoomCount ? 1 : curCheckIndex + 1;
        ScreeningRoomInfo& room = ScreeningRoomInfos[static_cast<std::size_t>(curCheckIndex)];
        if (room.NextMovieId <= 0)
            return false;
        if (room.ScreeningRoomController != nullptr && room.ScreeningRoomController->Points().GetPoint(nullptr) != nullptr)
        {
            // One place leaves the budget shared by all rooms and one customer joins this room.
            // The room's count becomes LastCustomerCount at show start, so tickets are paid per
            // customer who lined up, whether or not a seat was found later.
            --maxSeatCount;
            ++room.NextCustomerCount;
            screeningRoomIndex = curCheckIndex;
            return true;
        }
    }
    return false;
}

bool ScreeningRoomsManager::TryGetSeat(FacilityCustomer* /*customer*/, std::int32_t screeningRoomId,
                                       std::int32_t& seatFacilityId)
{
    // Set first, so every failing return leaves -1. The id passed in is the main body's facility
    // id, not the room number, and the first seat in table order with a free point is taken.
    seatFacilityId = -1;
    if (screeningRoomPhase != ScreeningRoomPhase::CustomerGetIn)
        return false;
    DistrictsManager& districts = *DistrictsManager::Instance();
    const FacilityController* mainBody = districts.GetFacility(screeningRoomId);
    if (mainBody == nullptr)
        return false;
    for (std::int32_t seatId : SeatsOfRoom(*mainBody))
    {
        FacilityController* seat = districts.GetFacility(seatId);
        if (seat != nullptr && seat->Points().GetPoint(nullptr) != nullptr)
        {
            seatFacilityId = seatId;
            return true;
        }
    }
    return false;
}

std::int32_t ScreeningRoomsManager::GetUnlockedScreeningRoomCount() const
{
    std::int32_t count = 0;
    for (std::size_t k = 1; k < ScreeningRoomInfos.size(); ++k)
        if (ScreeningRoomInfos[k].IsUnlocked())
            ++count;
    return count;
}

bool ScreeningRoomsManager::HasCanBuildScreeningRoom() const
{
    for (std::size_t k = 1; k < ScreeningRoomInfos.size(); ++k)
    {
        FacilityController* mainBody = ScreeningRoomInfos[k].ScreeningRoomController;
        if (mainBody == nullptr || mainBody->Level() != 0)
            continue;
        const DistrictController* district = mainBody->DistrictController();
        // A level 0 room that is already being built does not count, even when its upgrade
        // conditions are met.
        if ((district == nullptr || !district->IsBuilding()) && mainBody->Levels().IsUpdateConditionEnough())
            return true;
    }
    return false;
}

ScreeningRoomInfo* ScreeningRoomsManager::GetRoomByMainBody(const FacilityController* mainBody)
{
    // An unbound slot has a null controller, so a null argument would otherwise match it and
    // return a room.
    if (mainBody == nullptr)
        return nullptr;
    for (std::size_t k = 1; k < ScreeningRoomInfos.size(); ++k)
        if (ScreeningRoomInfos[k].ScreeningRoomController == mainBody)
            return &ScreeningRoomInfos[k];
    return nullptr;
}

std::int32_t ScreeningRoomsManager::TotalEstimateDailyIncome() const
{
    // Eight 32-bit estimates can add up past the 32-bit range, so the sum is kept in 64 bits and
    // converted once at the end.
    std::int64_t total = 0;
    for (std::size_t k = 1; k < ScreeningRoomInfos.size(); ++k)
        total += ScreeningRoomInfos[k].EstimateDailyIncome();
    return TruncateToInt(static_cast<double>(total));
}

std::int32_t ScreeningRoomsManager::RoomTicketPrice(std::int32_t room) const
{
    if (!initted || room < 1 || room > RoomCount)
        return 0;
    return ScreeningRoomInfos[static_cast<std::size_t>(room)].TicketPrice();
}

void ScreeningRoomsManager::Register()
{
    // Makes a repeated call harmless to the first registration.
    if (Engine::ComponentRegistry::Find("ScreeningRoomsManager") != nullptr)
        return;
    Engine::ComponentRegistry::Register<ScreeningRoomsManager>("ScreeningRoomsManager");
}

} // namespace Lumora
