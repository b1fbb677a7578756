#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Talwen::UI
{

// A tap on a link of the rich text on the same object: the callback gets the link's index (its
// order among the text's links); without a callback the link's address is opened in the browser.
class LinkOpener : public Engine::Component, public Engine::UI::IPointerClickHandler
{
public:
    std::function<void(int)> onLinkClicked;

    void setCallBack(std::function<void(int)> callback) { onLinkClicked = std::move(callback); }
    void OnPointerClick(Engine::UI::PointerEventData& data) override;
};

} // namespace Talwen::UI
