#pragma once

namespace Lumora
{

// Registers the screening-room overview, the timetable editor, their cells and the schedule
// ticker with the component registry, so their templates attach them by name.
void RegisterRoomPages();

// Opens the overview at a room (1 to 8), as a scheduling task or a room's panel would.
void OpenScreeningRoomOverview(int room);

} // namespace Lumora
