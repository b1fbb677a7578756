/*
 * Holds the fixed table that ties each main-page button to its config path, plus the hooks some
 * pages need after opening. MainPage walks the table to bind clicks, then finds the entry again by
 * name on each tap. Entries live for the whole run, so views and pointers to them stay valid.
 */
#include "ui/screens/MainPageButtons.h"

#include <array>

#include "config/assets/UIConfig.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "ui/screens/MainPage.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/offers/GiftPackPage.h"

namespace Lumora
{
namespace
{
// Runs only after the page has opened, so a tap that opens nothing is not reported as a shop
// visit. The report does not depend on the cast succeeding.
void ShopFromMain(MainPage&, Corvane::UIBasePage& opened)
{
    if (auto* shop = dynamic_cast<ShopPage*>(&opened))
        shop->pageFrom = "main";
    Corvane::AnalyticsUtil::OnShopEnter("main");
}

void GiftFromMain(MainPage&, Corvane::UIBasePage& opened)
{
    if (auto* gift = dynamic_cast<GiftPackPage*>(&opened))
        gift->SelectBox(-1);
}

// The boost panes restart their cool-downs once those pages and panes exist; until then opening
// is all the button does.
constexpr std::array<MainPageButton, 16> Buttons{{
    {"movieBtn", &MainPage::movieBtn, &UIConfig::MovieListPage},
    {"screeningRoomBtn", &MainPage::screeningRoomBtn, &UIConfig::ScreeningRoomInfoPage},
    {"btnSettings", &MainPage::btnSettings, &UIConfig::SettingsPage},
    {"btnStatistics", &MainPage::btnStatistics, &UIConfig::StatisticsPage},
    {"btnSignIn", &MainPage::btnSignIn, &UIConfig::SignInPage},
    {"btnShop", &MainPage::btnShop, &UIConfig::ShopPage, true, &ShopFromMain},
    {"btnCollect", &MainPage::btnCollect, &UIConfig::CollectPage},
    {"taskBtn", &MainPage::taskBtn, &UIConfig::TaskPage},
    {"btnExCash", &MainPage::btnExCash, &UIConfig::ExCashPage},
    {"btnQucikPass", &MainPage::btnQucikPass, &UIConfig::QuickPage},
    {"btnExCustomer", &MainPage::btnExCustomer, &UIConfig::ExCustomerPage},
    {"btnBoostProfit", &MainPage::btnBoostProfit, &UIConfig::ProfitPage},
    {"btnGift", &MainPage::btnGift, &UIConfig::GiftPackPage, false, &GiftFromMain},
    {"btnOnce", &MainPage::btnOnce, &UIConfig::OnlyOncePackPage},
    {"btnNoAds", &MainPage::btnNoAds, &UIConfig::NoAdsPage},
    {"btnFund", &MainPage::btnFund, &UIConfig::FundPage},
}};
} // namespace

std::span<const MainPageButton> MainPageButtons() { return Buttons; }

// The match is exact, including case, and an unknown name gives null, which callers must check. A
// new button needs a row in the table and the array size raised to match.
const MainPageButton* FindMainPageButton(std::string_view name)
{
    for (const MainPageButton& each : Buttons)
        if (each.name == name)
            return &each;
    return nullptr;
}

} // namespace Lumora
