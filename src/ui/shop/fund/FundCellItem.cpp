/*
 * Shows one row of the fund table as a list cell and pays its step out on a click. SetData works
 * out the whole look from the step's state, which depends on the record, the index and the current
 * rating. A successful claim starts the page's diamond flight, redraws the cell from the changed
 * record and then reports the gain.
 */
#include "ui/shop/fund/FundCellItem.h"

#include "config/assets/UIConfig.h"
#include "config/lumora/TableManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "shop/GrowthFund.h"
#include "ui/progression/seasonpass/SetShown.h"
#include "ui/shop/fund/FundPage.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
void SetLabel(const Engine::Handle<Engine::UI::Text>& text, std::int32_t value)
{
    if (Engine::UI::Text* label = text.Get())
        label->SetText(std::to_string(value));
}

// Looks the page up by the configured path, or by the built-in template when none is set. The cast
// gives null if the page is not there or is of another type.
FundPage* OpenFundPage()
{
    const UIConfig* pages = UIConfig::Instance();
    return dynamic_cast<FundPage*>(
        Corvane::UIManager::GetPage(pages != nullptr && !pages->FundPage.empty() ? pages->FundPage : FundPage::Template));
}
} // namespace

void FundCellItem::OnCreate()
{
    if (Engine::UI::Button* button = btnGet.Get())
        button->onClick.AddListener([this] { OnGetClick(); });
}

void FundCellItem::Paint(const Engine::Color& body, const Engine::Color& head)
{
    if (Engine::UI::Image* image = bg.Get())
        image->color = body;
    if (Engine::UI::Image* image = bgHead.Get())
        image->color = head;
}

void FundCellItem::SetData(std::int32_t stepIndex)
{
    index = stepIndex;
    const auto& rows = Cfg::Lumora::TableManager::TbFund().DataList();
    // With 10 rows, indexes 0 to 9 are drawn; any other leaves the cell's look as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return;
    SetLabel(texRank, rows[static_cast<std::size_t>(index)]->Rank);
    SetLabel(textDiamond, rows[static_cast<std::size_t>(index)]->Diamond);
    // A recycled cell still carries the marks of its previous step, so lock, button and claimed
    // mark are all hidden before the state turns on the one it needs.
    SetShown(iconLock, false);
    Engine::UI::Button* get = btnGet.Get();
    if (get != nullptr)
        get->Owner().SetActive(false);
    SetShown(btnOk, false);
    const FundStepState state = StateOfFundStep(Corvane::RecordManager::Data(), index, FundRating());
    switch (state)
    {
    case FundStepState::Locked:
        SetShown(iconLock, true);
        Paint(colorUnready, colorUnreadyHead);
        break;
    case FundStepState::Claimed:
        SetShown(btnOk, true);
        Paint(colorGetted, colorGettedHead);
        break;
    // Both states show the button; they differ in whether it is live and in the colours. An
    // unready step shares its colours with a locked one.
    case FundStepState::Ready:
    case FundStepState::Unready:
    {
        const bool ready = state == FundStepState::Ready;
        if (get != nullptr)
        {
            get->Owner().SetActive(true);
            Corvane::UIManager::ChangeYellowButtonTextColorInteractable(*get, ready);
        }
        if (ready)
            Paint(colorReady, colorReadyHead);
        else
            Paint(colorUnready, colorUnreadyHead);
        break;
    }
    }
}

// The list's own index wins when it is 0 or more; a negative one falls back to the step last
// passed to SetData.
void FundCellItem::RefreshCellView() { SetData(dataIndex >= 0 ? dataIndex : index); }

void FundCellItem::OnGetClick()
{
    Talwen::UI::PlayClickSound();
    const std::int32_t amount = ClaimFundStep(Corvane::RecordManager::Data(), index, FundRating());
    // An amount of zero or less counts as no claim, so no flight, redraw or report follows.
    if (amount <= 0)
        return;
    if (FundPage* page = OpenFundPage())
        page->FlyDiamond(amount);
    SetData(index);
    Corvane::AnalyticsUtil::OvyDiamondGet(amount, "fund", "");
}

} // namespace Lumora
