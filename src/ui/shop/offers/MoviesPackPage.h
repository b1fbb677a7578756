#pragma once

#include "ui/shop/offers/OfferPop.h"

namespace Lumora
{

// The movie pack, offered after a box opening; once bought its movies are shown one by one on the
// box-opening page.
class MoviesPackPage : public OfferPop
{
public:
    static constexpr const char* Template = "Templates/UI/MoviesPackPage";

    void OnOpen() override;
    void BuySucc(const std::string& productId) override;

    // Starts the show of the latest pack on the box-opening page; false when the pack list is empty.
    static bool ShowPack();
    // Whether the box show's close offers the pack now: not during the tutorial, not while the
    // season pass page is open, and only when the pack is due again.
    static bool ShouldOfferAfterBoxShow();

protected:
    std::string ProductId() const override { return "MoviesPack"; }
};

} // namespace Lumora
