/*
 * Declares a message box that serves callers through the IMessageBox interface. The three
 * overrides take a complete message each and keep it in the fields, from which the private Fill
 * draws the box. The button handlers later use the stored action, so it has to stay valid until
 * the box is answered.
 */
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/PageServices.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// The generic message box: a description or an icon with a caption, OK and cancel, a title.
class CommonPop : public Corvane::UIBasePage, public Corvane::IMessageBox
{
public:
    // Selects which parts Fill shows.
    enum class Mode
    {
        // Description text with the close button.
        TextIdt = 0,
        // Description text without the close button.
        TextSingle = 1,
        // Icon and caption in place of the description, with the close button.
        IconNum = 2,
    };

    Engine::Handle<Engine::UI::Text> textTitle;
    Engine::Handle<Engine::UI::Text> textDesc;
    Engine::Handle<Engine::UI::Text> textIconDesc;
    Engine::Handle<Engine::UI::Image> imageTitle;
    Engine::Handle<Engine::UI::Image> imageIcon;
    Engine::Handle<Engine::UI::Text> textBtnOk;
    Engine::Handle<Engine::UI::Text> textBtnCancel;
    Engine::Handle<Engine::UI::Button> btnClose;
    Engine::Handle<Engine::UI::Button> btnOk;
    Engine::Handle<Engine::UI::Button> btnCancel;

    std::string title;
    std::string desc;
    std::string icon;
    std::string iconDesc;
    // These captions hold only until the first message, since Store overwrites both, even with
    // empty strings.
    std::string strBtnOk = "确定";
    std::string strBtnCancel = "取消";
    // Receives true for OK and false for cancel, and may be empty.
    ResultAction resultAction;

    void OnCommonPop(const std::string& desc, const std::string& strBtnOk, const std::string& strBtnCancel,
                     ResultAction resultAction, const std::string& title, const std::string& titleSprite) override;
    void OnCommonPopSingle(const std::string& desc, const std::string& strBtnOk, const std::string& strBtnCancel,
                           ResultAction resultAction, const std::string& title, const std::string& titleSprite) override;
    void OnCommonPopIcon(const std::string& iconSprite, const std::string& iconDesc, const std::string& strBtnOk,
                         const std::string& strBtnCancel, ResultAction resultAction, const std::string& title,
                         const std::string& titleSprite) override;
    // Replaces the action of the current message; the next message replaces it again.
    void SetCallBack(ResultAction action) { resultAction = std::move(action); }

    void OnOkClick();
    void OnCancelClick();
    void OnCloseClick();

protected:
    void OnCreate() override;

private:
    void Store(const std::string& okCaption, const std::string& cancelCaption, ResultAction action,
               const std::string& titleText);
    void Fill(Mode mode, const std::string& titleSprite);
};

} // namespace Lumora
