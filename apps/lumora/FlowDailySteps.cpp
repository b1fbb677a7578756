/*
 * Checks that the offline page pays what it offered, in two steps that share the noted offer and
 * cash. The note has to be taken while the page is open and before it pays, because the later
 * expectation measures the cash gained since then.
 */
#include "FlowDailySteps.h"

#include <fmt/format.h>

#include "config/assets/UIConfig.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "progression/offline/OfflineEarnings.h"
#include "ui/offline/OffLinePage.h"

namespace Lumora
{

std::optional<FlowStepFamily::Step> FlowDailySteps::Act(const std::string& kind, const nlohmann::json&,
                                                         std::string& reason)
{
    if (kind != "noteOfflineOffer")
        return std::nullopt;
    const UIConfig* pages = UIConfig::Instance();
    auto* page = dynamic_cast<OffLinePage*>(
        Corvane::UIManager::GetPage(pages != nullptr ? pages->OffLinePage : std::string(OffLinePage::Template)));
    if (page == nullptr || !page->IsOpened())
        return reason = "the offline page is not open", Step::Failed;
    offer_ = page->m_cash;
    cashBefore_ = Corvane::RecordManager::Data().Cash();
    return Step::Done;
}

std::optional<bool> FlowDailySteps::Expect(const std::string& kind, const nlohmann::json& step,
                                           std::string& failure) const
{
    if (kind != "offlinePaid")
        return std::nullopt;
    const float ratio = step.value("times", 1.0f);
    // Uses the game's own multiplication, so both sides are rounded alike.
    const std::int64_t wanted = OfflineEarnings::Multiplied(offer_, ratio);
    const std::int64_t gained = Corvane::RecordManager::Data().Cash() - cashBefore_;
    failure = fmt::format("the cash grew by {}, the offer of {} times {} is {}", gained, offer_, ratio, wanted);
    // An offer of 0 fails even though 0 gained would equal 0 wanted; this also catches an
    // expectation made without a note before it.
    return offer_ > 0 && gained == wanted;
}

} // namespace Lumora
