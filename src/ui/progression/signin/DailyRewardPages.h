#pragma once

namespace Lumora
{

// Registers the offline earnings page and the sign-in page with its tabs and rows.
void RegisterDailyRewardPages();

} // namespace Lumora
