#pragma once

namespace Corvane
{

// Connects the game's analytics reports to the saved record: the reports read balances, key
// counts, counters and the cinema's rank from it, and the record's key changes and second-day
// login are reported. Called once at start-up, after the analytics facades exist.
void InstallRecordAnalytics();

} // namespace Corvane
