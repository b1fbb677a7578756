#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine::UI
{

// A one-line text entry: a tap focuses it, typed text goes in (up to the character limit, counted
// in code points), its label always shows the text plain.
class InputField : public Selectable, public IPointerClickHandler
{
public:
    int characterLimit = 0; // 0: no limit
    Handle<Text> textComponent;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool IsFocused() const;

    void Append(std::string_view utf8);
    void DeleteLast();
    void EndEdit();

    void OnPointerClick(PointerEventData& data) override;

private:
    void Show();
    std::string text_;
};

} // namespace Engine::UI
