#pragma once

namespace Corvane
{

// Connects the page manager to the running game: the diamond check and spend read and write the
// saved record, and the diamond offer reports its shop entry to analytics. Called once at
// start-up; the record itself is only read when a page asks, so this may run before it loads.
void InstallRecordPageServices();

} // namespace Corvane
