#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Corvane
{

class UIBasePage;

// The message box the page manager fills (the box itself is a page of the main screens).
class IMessageBox
{
public:
    using ResultAction = std::function<void(bool)>;
    virtual ~IMessageBox() = default;
    virtual void OnCommonPop(const std::string& desc, const std::string& strBtnOk, const std::string& strBtnCancel,
                             ResultAction resultAction, const std::string& title, const std::string& titleSprite) = 0;
    virtual void OnCommonPopSingle(const std::string& desc, const std::string& strBtnOk, const std::string& strBtnCancel,
                                   ResultAction resultAction, const std::string& title, const std::string& titleSprite) = 0;
    virtual void OnCommonPopIcon(const std::string& iconSprite, const std::string& desc, const std::string& strBtnOk,
                                 const std::string& strBtnCancel, ResultAction resultAction, const std::string& title,
                                 const std::string& titleSprite) = 0;
};

// The shop as the diamond offer opens it.
class IShopPage
{
public:
    virtual ~IShopPage() = default;
    virtual void SetChildPos(int pageId) = 0;
};

// What the page manager needs of the layers wired at start-up: the live record's diamonds and
// the shop-entry report. Until a layer sets its part the defaults answer: no diamonds, no report.
// Templates left empty come from UIConfig (or the shipped paths when it is not loaded).
struct PageServices
{
    std::function<std::int64_t()> getDiamonds;
    std::function<void(std::int64_t)> setDiamonds;
    std::function<void(std::string_view entry)> onShopEnter;
    std::string commonPopTemplate;
    std::string shopPageTemplate;
    std::string popUpBgTemplate = "UI/PopUpBg";
};

} // namespace Corvane
