/*
 * Fills one message box for three kinds of content and reports the answer. Each OnCommonPop
 * variant saves its text in the fields and then calls Fill, which shows the parts for its mode
 * from those fields. OK and cancel pass true or false to the stored action and close the box. The
 * fields must therefore be set before Fill runs.
 */
#include "ui/screens/CommonPop.h"

#include "engine/scene/SceneObject.h"

namespace Lumora
{

namespace
{

// Switches the component's whole object, and skips an empty handle so that a layout may lack the
// part.
template <typename T>
void Show(const Engine::Handle<T>& handle, bool shown)
{
    if (T* component = handle.Get())
        component->Owner().SetActive(shown);
}

void SetLabel(const Engine::Handle<Engine::UI::Text>& handle, const std::string& text)
{
    if (Engine::UI::Text* label = handle.Get())
        label->SetText(text);
}

} // namespace

void CommonPop::OnCreate()
{
    if (auto* button = btnClose.Get())
        button->onClick.AddListener([this] { OnCloseClick(); });
    if (auto* button = btnOk.Get())
        button->onClick.AddListener([this] { OnOkClick(); });
    if (auto* button = btnCancel.Get())
        button->onClick.AddListener([this] { OnCancelClick(); });
}

void CommonPop::Store(const std::string& okCaption, const std::string& cancelCaption, ResultAction action,
                      const std::string& titleText)
{
    strBtnOk = okCaption;
    strBtnCancel = cancelCaption;
    resultAction = std::move(action);
    title = titleText;
}

void CommonPop::OnCommonPop(const std::string& descText, const std::string& okCaption, const std::string& cancelCaption,
                            ResultAction action, const std::string& titleText, const std::string& titleSprite)
{
    desc = descText;
    Store(okCaption, cancelCaption, std::move(action), titleText);
    Fill(Mode::TextIdt, titleSprite);
}

void CommonPop::OnCommonPopSingle(const std::string& descText, const std::string& okCaption,
                                  const std::string& cancelCaption, ResultAction action, const std::string& titleText,
                                  const std::string& titleSprite)
{
    desc = descText;
    Store(okCaption, cancelCaption, std::move(action), titleText);
    Fill(Mode::TextSingle, titleSprite);
}

void CommonPop::OnCommonPopIcon(const std::string& iconSprite, const std::string& iconCaption, const std::string& okCaption,
                                const std::string& cancelCaption, ResultAction action, const std::string& titleText,
                                const std::string& titleSprite)
{
    // The description field keeps its previous text here; Fill does not show it in icon mode.
    icon = iconSprite;
    iconDesc = iconCaption;
    Store(okCaption, cancelCaption, std::move(action), titleText);
    Fill(Mode::IconNum, titleSprite);
}

void CommonPop::Fill(Mode mode, const std::string& titleSprite)
{
    Owner().SetActive(true);
    // An empty sprite name leaves the title image as it is, including one set by an earlier
    // message.
    if (auto* image = imageTitle.Get(); image != nullptr && !titleSprite.empty())
        image->SetSprite(titleSprite);
    // All optional parts return to a known state first, because the previous message may have used
    // another mode. The switch then changes only what its mode needs.
    Show(textDesc, false);
    Show(textIconDesc, false);
    Show(imageIcon, false);
    Show(btnClose, true);
    switch (mode)
    {
    case Mode::IconNum:
        Show(textIconDesc, true);
        Show(imageIcon, true);
        if (auto* image = imageIcon.Get())
            image->SetSprite(icon);
        SetLabel(textIconDesc, iconDesc);
        break;
    case Mode::TextSingle:
        // This mode takes away the close button, leaving OK and, if it has a caption, cancel.
        Show(btnClose, false);
        Show(textDesc, true);
        SetLabel(textDesc, desc);
        break;
    case Mode::TextIdt:
        Show(textDesc, true);
        SetLabel(textDesc, desc);
        break;
    }
    SetLabel(textBtnOk, strBtnOk);
    // An empty cancel caption hides the button, which makes a box with OK alone. A later message
    // with a caption shows it again.
    if (btnCancel && textBtnCancel)
    {
        Show(btnCancel, !strBtnCancel.empty());
        if (!strBtnCancel.empty())
            SetLabel(textBtnCancel, strBtnCancel);
    }
    SetLabel(textTitle, title);
}

void CommonPop::OnOkClick()
{
    // The action is optional; without one the button just closes the box. It runs while the box is
    // still open.
    if (resultAction)
        resultAction(true);
    OnClose();
}

void CommonPop::OnCancelClick()
{
    if (resultAction)
        resultAction(false);
    OnClose();
}

// Closing this way does not call the action, so the caller gets neither true nor false.
void CommonPop::OnCloseClick() { OnClose(); }

} // namespace Lumora
