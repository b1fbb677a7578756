/*
 * Draws one online-time reward and passes a press of its Get button to the tab that owns it. The
 * tab binds the cell with SetData, which stores the row and the page; RefreshCellView replays that
 * call so the countdown and the buttons follow the record. The cell grants nothing itself: OnGet
 * hands the row to the page's Claim.
 */
#include "ui/progression/signin/OnlineTimeCellItem.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "progression/signin/OnlineTimeRules.h"
#include "ui/progression/signin/SignInPageOnlineTime.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

void OnlineTimeCellItem::Register()
{
    // The strings are the names under which the fields are registered, so renaming one means
    // changing the data that uses it too.
    Engine::ComponentRegistry::Register<OnlineTimeCellItem>("OnlineTimeCellItem")
        .Field("cellIdentifier", &OnlineTimeCellItem::cellIdentifier)
        .Field("imageIcon", &OnlineTimeCellItem::imageIcon)
        .Field("textDesc", &OnlineTimeCellItem::textDesc)
        .Field("imageIconReward", &OnlineTimeCellItem::imageIconReward)
        .Field("textValue", &OnlineTimeCellItem::textValue)
        .Field("btnGet", &OnlineTimeCellItem::btnGet)
        .Field("btnWait", &OnlineTimeCellItem::btnWait)
        .Field("textWaitTime", &OnlineTimeCellItem::textWaitTime)
        .Field("btnGetted", &OnlineTimeCellItem::btnGetted);
}

void OnlineTimeCellItem::OnCreate()
{
    OnPress(btnGet, [this] { OnGet(); });
}

// Both references are kept as pointers, so the row and the page must outlive the cell's use of
// them.
void OnlineTimeCellItem::SetData(const Cfg::Lumora::OnlineTimeData& row, SignInPageOnlineTime& page)
{
    data = &row;
    parentPage = &page;
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    if (Engine::UI::Text* desc = textDesc.Get())
        desc->SetText(Corvane::Loc::GetText(row.DescIdt));
    if (Engine::UI::Image* icon = imageIconReward.Get())
        icon->SetSprite(page.Sprites().For(row.RewardType));
    // The text is worked out from the current profit per day, so it can change between refreshes
    // of the same row.
    if (Engine::UI::Text* value = textValue.Get())
        value->SetText(DailyRewardValueText(ValueOfDailyReward(row.RewardType, row.Value, CurrentProfitPerDay())));
    // Read once, so that Get, Got and the wait can't disagree: at most one of the three is shown.
    const OnlineRewardState state = OnlineTimeRules::StateOf(record, row);
    if (Engine::UI::Button* get = btnGet.Get())
        get->Owner().SetActive(state == OnlineRewardState::Ready);
    if (Engine::SceneObject* got = btnGetted.Get())
        got->SetActive(state == OnlineRewardState::Claimed);
    if (Engine::SceneObject* wait = btnWait.Get())
        wait->SetActive(state == OnlineRewardState::Waiting);
    // The countdown is written only while waiting, when its parent state is the one on show.
    if (Engine::UI::Text* left = textWaitTime.Get(); left != nullptr && state == OnlineRewardState::Waiting)
        left->SetText(Corvane::UIManager::GetCDStringRemoveZero(OnlineTimeRules::SecondsLeft(record, row)));
}

void OnlineTimeCellItem::RefreshCellView()
{
    // A cell that was never bound has no row or page yet and is left alone.
    if (data != nullptr && parentPage != nullptr)
        SetData(*data, *parentPage);
}

void OnlineTimeCellItem::OnGet()
{
    Talwen::UI::PlayClickSound();
    // Claim may reload the list and bind this cell to another row, so nothing after it should rely
    // on data.
    if (data != nullptr && parentPage != nullptr)
        parentPage->Claim(*data);
}

} // namespace Lumora
