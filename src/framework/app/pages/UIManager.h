#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/TimeSpan.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/Singleton.h"
#include "framework/core/localization/LocArg.h"
#include "framework/app/pages/PageServices.h"
#include "framework/app/pages/UIBasePage.h"

namespace Corvane
{

// The single entry for pages: opens the one live page of a template (created under the root
// canvas on first use), sorts pop-ups above the root over pooled dimmed backgrounds, and offers
// the UI services pages share.
class UIManager : public Singleton<UIManager>
{
public:
    // Binds the root canvas on this object and prepares the background pool.
    void Init();

    static Engine::UI::Canvas* RootCanvas();
    static Engine::UI::CanvasGroup* CanvasGroup();
    static PageServices& Services();

    static UIBasePage* Open(std::string_view pageTemplate, bool hasChildPage = false);
    template <typename T>
    static T* Open(std::string_view pageTemplate, bool hasChildPage = false)
    {
        return dynamic_cast<T*>(Open(pageTemplate, hasChildPage));
    }
    static void Close(std::string_view pageTemplate, bool hasChildPage = false);
    static UIBasePage* GetPage(std::string_view pageTemplate);
    static bool IsOpened(std::string_view pageTemplate);
    static Engine::UI::CanvasGroup* GetPopUpBg();
    static float GetUIScaleFactor();
    static glm::vec2 ScreenSize();
    // The pointer is over a UI element.
    static bool IsHitUI();
    // Grows by 2 with every pop-up opening; 64-bit so a run of any length never wraps.
    static std::int64_t DeltaSortingOrder();

    // Pointer input to the UI and the world is held while any page animates; each animating page
    // holds one block, and input returns only when the last one is released.
    static void AddInputBlock();
    static void RemoveInputBlock();
    static int InputBlockCount();
    static bool IsInputBlocked() { return InputBlockCount() > 0; }

    // Message boxes.
    static void CommonPop(const std::string& desc, const std::string& strBtnOk, const std::string& strBtnCancel,
                          IMessageBox::ResultAction resultAction, const std::string& title = "",
                          const std::string& titleSprite = "");
    static void CommonPopSingle(const std::string& desc, IMessageBox::ResultAction resultAction,
                                const std::string& title = "", const std::string& titleSprite = "");
    static void CommonPopIcon(const std::string& iconSprite, const std::string& desc, const std::string& strBtnOk,
                              const std::string& strBtnCancel, IMessageBox::ResultAction resultAction,
                              const std::string& title = "", const std::string& titleSprite = "");

    // The diamonds cover the cost; otherwise offers the shop's diamond tab in a message box.
    static bool CheckDiamondEnough(std::int32_t cost);
    // Spends the diamonds and runs the callback; refuses (a log line, no callback) when they are short.
    static bool ConfirmDiamondUse(std::int32_t cost, const std::function<void()>& confirmCallback);

    // Button looks.
    static void ChangeButtonTextColorInteractable(Engine::UI::Selectable& button, bool interactable,
                                                  const Engine::Color& enabledColor, const Engine::Color& disabledColor);
    static void ChangeYellowButtonTextColorInteractable(Engine::UI::Selectable& button, bool interactable);
    static void ChangeGreenButtonTextColorInteractable(Engine::UI::Selectable& button, bool interactable);
    // The message box's template (UIConfig.CommonPop unless a test sets another).
    static std::string MessageBoxTemplate();

    // Shared texts of amounts and countdowns.
    static std::string GetGoldStr(std::int64_t amount);
    // The amount with group separators and no decimals.
    static std::string GetGroupedStr(std::int64_t amount);
    static std::string GetDiamondStr(std::int64_t amount);
    static std::string GetCNLangugeNum(std::int32_t number);
    static std::string GetCNLangugeNum(std::string_view text);
    static std::string GetCDStringDay(Engine::TimeSpan span);
    static std::string GetCDStringRemoveZero(std::int32_t totalSeconds);
    static std::string GetCDStringMin(Engine::TimeSpan span);
    static std::string GetCDStringSecond(Engine::TimeSpan span);
    static std::string GetColorStrByQuality(std::string_view text, int quality);
    static std::string GetColorStrByStyle(std::string_view text, std::string_view style);
    // The label's own term, translated and formatted with the argument; a label without a
    // localisation component is left as it is.
    static void SetModelText(Engine::UI::Text* text, const LocArg& argument);

private:
    static std::string PageName(std::string_view pageTemplate);
    static void RunOnPages(UIBasePage& page, bool hasChildPage, bool open);
    static void ChangeColouredButton(Engine::UI::Selectable& button, bool interactable, bool yellow);
};

} // namespace Corvane
