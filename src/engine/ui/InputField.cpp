/*
 * Keeps the text of a one-line entry, its label and its change events in step. Typing and deleting
 * go through SetText, which limits the text, shows it and raises the event; SetTextWithoutNotify
 * skips only the event.
 */
#include "engine/ui/InputField.h"

#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace Engine::UI
{

namespace
{

std::string Limit(std::string_view text, int limit)
{
    // Cutting decoded code points, not bytes, never splits a character's UTF-8 sequence.
    std::u32string codepoints = Engine::DecodeUtf8(text);
    std::erase_if(codepoints, [](char32_t c) { return c == U'\n' || c == U'\r'; });
    if (limit > 0 && codepoints.size() > static_cast<std::size_t>(limit))
        codepoints.resize(static_cast<std::size_t>(limit));
    return Engine::EncodeUtf8(codepoints);
}

} // namespace

bool InputField::IsFocused() const { return EventSystem::Focused() == this; }

void InputField::Show()
{
    if (Text* label = textComponent.Get())
        label->SetPlainText(text_);
}

void InputField::SetTextWithoutNotify(std::string value)
{
    text_ = Limit(value, characterLimit);
    Show();
}

void InputField::SetText(std::string value)
{
    std::string limited = Limit(value, characterLimit);
    // Typing past a full limit gives the same text again, so no change is raised.
    if (limited == text_)
        return;
    text_ = std::move(limited);
    Show();
    onValueChanged.CallLater(text_);
}

void InputField::Append(std::string_view utf8)
{
    if (IsInteractable())
        SetText(text_ + std::string(utf8));
}

void InputField::DeleteLast()
{
    if (!IsInteractable() || text_.empty())
        return;
    std::u32string codepoints = Engine::DecodeUtf8(text_);
    // Removes one code point, so a letter with a separate combining mark takes two calls.
    codepoints.pop_back();
    SetText(Engine::EncodeUtf8(codepoints));
}

void InputField::EndEdit()
{
    if (EventSystem::Focused() == this)
    {
        EventSystem::SetFocus(nullptr);
        return; // SetFocus ends the edit
    }
    onEndEdit.CallLater(text_);
}

void InputField::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable())
        EventSystem::SetFocus(this);
}

} // namespace Engine::UI
