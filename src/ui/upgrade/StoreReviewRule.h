#pragma once

namespace Corvane
{
class RecordData;
}

namespace Lumora
{

// Whether closing the upgrade page asks for a store review now, at a cinema rating: once on
// reaching 200 and once on reaching 600, never again after that; reaching 600 first skips the
// earlier prompt for good. A yes is written into the record's counters at once.
bool CheckRatingForUs(Corvane::RecordData& record, double cinemaRating);

} // namespace Lumora
