#pragma once

#include <cstdint>
#include <memory>

namespace Lumora
{

class FacilityController;

// What the district markers read of a screening room: its index (1 to 8) and the movie it shows
// this hour (0 or less: none).
class ScreeningRoomShow
{
public:
    virtual ~ScreeningRoomShow() = default;
    virtual std::int32_t ScreeningRoomIndex() const = 0;
    virtual std::int32_t LastMovieId() const = 0;
};

// Finds the room whose controller is a district's main body. The screening rooms register their
// lookup at start-up; until then no room is known.
class ScreeningRoomShows
{
public:
    virtual ~ScreeningRoomShows() = default;
    // The room lives for the run; none when the main body is no room's controller.
    virtual const ScreeningRoomShow* FindRoom(const FacilityController& /*mainBody*/) const { return nullptr; }

    static const ScreeningRoomShows& Get();
    // nullptr puts the default back.
    static void Set(std::shared_ptr<ScreeningRoomShows> shows);
};

} // namespace Lumora
