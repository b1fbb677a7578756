#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "framework/core/Singleton.h"
#include "simulation/movies/RoomTicketPrices.h"
#include "simulation/rooms/ScreeningRoomInfo.h"

namespace Lumora
{

class FacilityCustomer;

// The hourly show cycle of the eight screening rooms, run as a phase machine on the game minute:
// line-up for the coming shows, the end of the running shows, get-in and the start of the next
// shows, which moves each room's next movie to its running one. It also decides how many
// customers may line up (all rooms together), hands out rooms in turn and seats at get-in.
class ScreeningRoomsManager : public Corvane::Singleton<ScreeningRoomsManager>, public RoomTicketPrices
{
public:
    static constexpr std::int32_t RoomCount = 8;
    // The tutorial's line-up places per show, and those of a hall without customers.
    static constexpr std::int32_t NoviceSeatCount = 20;
    static constexpr std::int32_t EmptyHallSeatCount = 3;

    ScreeningRoomsManager();
    ~ScreeningRoomsManager() override;

    // Slot 0 is blank; rooms 1 to 8. Empty until Init.
    std::array<ScreeningRoomInfo, RoomCount + 1> ScreeningRoomInfos{};
    bool Initted() const { return initted; }

    // After the districts: binds room k to the k-th screening-room main body of the facility
    // table and its controller. The tables and scene must give exactly eight rooms, each with a
    // line-up queue and seats; anything else throws with every problem named.
    void Init();
    // Once per game minute, after the clock has moved.
    void UpdateState();
    void RefreshScreeningRoom();
    void CalculateSeatCount();
    // The line-up places of all rooms together for a hall holding hallCount (> 0) customers.
    static std::int32_t ComputeSeatCount(std::int32_t hallCount, std::int32_t roomsWithMovie, const glm::vec3& kn,
                                         bool logIt = false);

    // A room to line up for, with the room number (1 to 8, else −1).
    bool TryLineUpToSeeMovie(std::int32_t& screeningRoomIndex);
    // A free seat of the room of that main body, with the seat facility id (else −1).
    bool TryGetSeat(FacilityCustomer* customer, std::int32_t screeningRoomId, std::int32_t& seatFacilityId);
    bool IsMoviePlayOver() const { return screeningRoomPhase == ScreeningRoomPhase::StopPlayLastMovie; }
    std::int32_t GetUnlockedScreeningRoomCount() const;
    bool HasCanBuildScreeningRoom() const;
    // The room whose main body is that facility; none otherwise.
    ScreeningRoomInfo* GetRoomByMainBody(const FacilityController* mainBody);
    // Sum over the rooms, for the cinema-wide estimates.
    std::int32_t TotalEstimateDailyIncome() const;

    // The ticket price of room 1 to 8 at the current levels; 0 before Init or outside the rooms.
    std::int32_t RoomTicketPrice(std::int32_t room) const override;

    ScreeningRoomPhase Phase() const { return screeningRoomPhase; }
    std::int32_t MaxSeatCount() const { return maxSeatCount; }
    // The line-up cursor: the room tried last. Shared by all customers for the run.
    static std::int32_t CurCheckIndex() { return curCheckIndex; }
    static void SetCurCheckIndex(std::int32_t index) { curCheckIndex = index; }

    static void Register();

protected:
    void OnDestroyed() override;

private:
    void ChangePhase(ScreeningRoomPhase phase);

    ScreeningRoomPhase screeningRoomPhase = ScreeningRoomPhase::Sleep;
    std::int32_t maxSeatCount = 0;
    bool initted = false;
    static inline std::int32_t curCheckIndex = 0;
};

} // namespace Lumora
