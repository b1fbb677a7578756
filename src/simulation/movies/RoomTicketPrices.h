#pragma once

#include <cstdint>

namespace Lumora
{

// The ticket price of a screening room by its index (1 to 8), which the movies' prices build on.
// The rooms' manager answers it once it has started; until then every price is 0.
class RoomTicketPrices
{
public:
    virtual ~RoomTicketPrices() = default;
    virtual std::int32_t RoomTicketPrice(std::int32_t room) const = 0;

    static std::int32_t Of(std::int32_t room) { return current != nullptr ? current->RoomTicketPrice(room) : 0; }
    // nullptr when the rooms go; a source that is not the current one cannot clear it.
    static void Set(const RoomTicketPrices* source) { current = source; }
    static void Clear(const RoomTicketPrices* source)
    {
        if (current == source)
            current = nullptr;
    }

private:
    static inline const RoomTicketPrices* current = nullptr;
};

} // namespace Lumora
