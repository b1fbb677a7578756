/*
 * Turns a tap on rich text into either a link index for the callback or a call that opens the
 * address.
 */
#include "ui/widgets/LinkOpener.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/core/services/ServiceHandlers.h"

namespace Talwen::UI
{

void LinkOpener::OnPointerClick(Engine::UI::PointerEventData& data)
{
    auto* text = Owner().GetComponent<Engine::UI::Text>();
    if (text == nullptr)
        return;
    const std::optional<std::string> link = text->LinkAt(data.position);
    if (!link)
        return;
    if (onLinkClicked)
    {
        // Runs with the same address count as one link, in order of first appearance: runs a, a, b
        // give a index 0 and b index 1.
        std::vector<std::string> links;
        for (const Engine::UI::RichRun& run : text->Runs())
            if (!run.link.empty() && std::find(links.begin(), links.end(), run.link) == links.end())
                links.push_back(run.link);
        const auto at = std::find(links.begin(), links.end(), *link);
        onLinkClicked(static_cast<int>(at - links.begin()));
        return;
    }
    Corvane::UrlOpener::Open(*link);
}

} // namespace Talwen::UI
