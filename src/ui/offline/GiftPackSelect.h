#pragma once

#include <cstdint>

namespace Lumora
{

// A gift-pack page that can be opened at one of its packs; the offline page's close and the
// sign-in's daily pop-up reach it through this, whichever page class shows the packs.
class GiftPackSelect
{
public:
    virtual ~GiftPackSelect() = default;
    virtual void SelectBox(std::int32_t index) = 0;
};

} // namespace Lumora
