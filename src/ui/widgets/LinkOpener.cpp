#include "ui/widgets/LinkOpener.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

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
        std::vector<std::string> links;
        for (const Engine::UI::RichRun& run : text->Runs())
            if (!run.link.empty() && std::find(links.begin(), links.end(), run.link) == links.end())
                links.push_back(run.link);
        const auto at = std::find(links.begin(), links.end(), *link);
        onLinkClicked(static_cast<int>(at - links.begin()));
        return;
    }
    // The desktop build has no browser hand-off; the address is logged for whoever runs it.
    Engine::Log::Info("LinkOpener: open {}", *link);
}

} // namespace Talwen::UI
