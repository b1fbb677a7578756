#pragma once

#include <string>

#include "framework/app/pages/PageServices.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

enum class ShopPageId
{
    GachaBox = 0,
    Shopwindow = 1,
    SeasonPass = 2,
    DailyPack = 3,
    Pack = 4,
    VIP = 5,
    Assistant = 6,
    Cash = 7,
    Diamond = 8,
    Blank = 9,
};

// The shop, opened at a tab. Its tabs and scrolling come with the shop pages.
class ShopPage : public Corvane::UIBasePage, public Corvane::IShopPage
{
public:
    static constexpr const char* Template = "Templates/UI/ShopPage";

    std::string pageFrom;
    bool isOpen = false;
    int currentTab = 0;

    void SetChildPos(int pageId) override { currentTab = pageId; }
    void SetOpenFromPage(std::string from) { pageFrom = std::move(from); }

    void OnOpen() override
    {
        UIBasePage::OnOpen();
        isOpen = true;
    }
    void OnClose() override
    {
        isOpen = false;
        UIBasePage::OnClose();
    }
};

} // namespace Lumora
