#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Lumora
{

// Every diamond price of the collection pages: with too few diamonds the shortage offer opens and
// nothing is spent; otherwise the price is paid, the purchase runs and the spend is reported with
// its reason. Answers whether it was paid.
bool PayDiamondsFor(std::int32_t price, std::string_view reason, const std::function<void()>& purchase);

} // namespace Lumora
