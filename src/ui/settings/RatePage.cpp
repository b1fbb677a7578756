/*
 * Wires the three buttons of the review prompt; each handler plays its own sound before the
 * inherited OnClose, which this class leaves as it is.
 */
#include "ui/settings/RatePage.h"

#include "framework/core/services/AppManager.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

void RatePage::OnCreate()
{
    OnPress(btnRate, [this] { OnRate(); });
    OnPress(btnFeedBack, [this] {
        Talwen::UI::PlayClickSound();
        OnClose();
    });
    OnPress(btnClose, [this] {
        Talwen::UI::PlayCloseSound();
        OnClose();
    });
}

void RatePage::OnRate()
{
    Talwen::UI::PlayClickSound();
    Corvane::AppManager::RequestStoreReview();
    // Set right after the request, without looking at any outcome.
    Corvane::AppManager::SetIsStoreReviewed(true);
    OnClose();
}

} // namespace Lumora
