/*
 * Runs the online-time tab: a progress bar with a mark for each reward, countdowns, and a
 * recycling list of reward rows. ReSortDatas is the full rebuild, which orders the rows, reloads
 * the list and then updates the bar and marks. OnFrame does the lighter UpdateStates at intervals
 * while the tab is visible. A press in a row comes back through Claim, which changes the record,
 * saves it and rebuilds. The record is the shared state, and OnlineTimeRules decides what it
 * means.
 */
#include "ui/progression/signin/SignInPageOnlineTime.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/TimeManager.h"
#include "framework/core/localization/Loc.h"
#include "config/assets/LocTerms.h"
#include "progression/signin/OnlineTimeRules.h"
#include "ui/progression/signin/OnlineTimeCellItem.h"
#include "ui/widgets/RowTemplateHeight.h"

namespace Lumora
{

namespace
{
std::int32_t WholeSeconds(double seconds)
{
    // Written as a negated test so that NaN also gives 0; NaN would slip past a plain "seconds <=
    // 0.0".
    if (!(seconds > 0.0))
        return 0;
    // Converting a double outside the target's range is undefined in C++, so the limit is tested
    // before the cast.
    return seconds < 2147483647.0 ? static_cast<std::int32_t>(seconds) : 2147483647;
}
} // namespace

void SignInPageOnlineTime::Register()
{
    Corvane::RegisterPage<SignInPageOnlineTime>("SignInPageOnlineTime")
        .Field("dotOnlineTime", &SignInPageOnlineTime::dotOnlineTime)
        .Field("imageProgress", &SignInPageOnlineTime::imageProgress)
        .Field("rewardIconsParent", &SignInPageOnlineTime::rewardIconsParent)
        .Field("rewardIconPrefab", &SignInPageOnlineTime::rewardIconPrefab)
        .Field("textTimeNext", &SignInPageOnlineTime::textTimeNext)
        .Field("textTimeRefresh", &SignInPageOnlineTime::textTimeRefresh)
        .Field("textTip", &SignInPageOnlineTime::textTip)
        .Field("itemPrefab", &SignInPageOnlineTime::itemPrefab)
        .Field("scroller", &SignInPageOnlineTime::scroller)
        .Field("spriteRewardDiamond", &SignInPageOnlineTime::spriteRewardDiamond)
        .Field("spriteRewardCash", &SignInPageOnlineTime::spriteRewardCash)
        .Field("spriteRewardKeyNormal", &SignInPageOnlineTime::spriteRewardKeyNormal)
        .Field("spriteRewardKeyRare", &SignInPageOnlineTime::spriteRewardKeyRare)
        .Field("spriteRewardKeySuperRare", &SignInPageOnlineTime::spriteRewardKeySuperRare)
        .Field("rectProgress", &SignInPageOnlineTime::rectProgress);
}

void SignInPageOnlineTime::OnCreate()
{
    if (Engine::UI::RecyclingListView* list = scroller.Get())
        list->dataSource = this;
    cellHeight = RowTemplateHeight(itemPrefab, Owner(), cellHeight);
    // Keeps the full size of the bar before UpdateStates first shrinks it. Both the bar's width
    // and the positions of the marks are worked out from this value.
    if (Engine::UI::UiRect* bar = rectProgress.Get())
        progressInitSizeDelta = bar->sizeOffset;
    // Marks left in the template are placeholders: the table makes its own.
    if (Engine::SceneObject* marks = rewardIconsParent.Get())
    {
        // The children are copied first, so destroying a mark can't disturb the list being walked.
        std::vector<Engine::SceneObject*> placed(marks->Children().begin(), marks->Children().end());
        for (Engine::SceneObject* mark : placed)
            Engine::Destroy(mark);
    }
}

void SignInPageOnlineTime::OnFrame()
{
    // While hidden, the timer stands still and goes on from the same value when the tab is shown
    // again.
    if (!Owner().ActiveInHierarchy())
        return;
    // Unscaled time keeps the countdowns moving when the game's time scale is zero.
    timer += Engine::Time::UnscaledDeltaTime();
    if (timer > RefreshSeconds)
    {
        // Starts again from zero rather than carrying the excess over, so a long frame causes one
        // refresh, not several.
        timer = 0.0f;
        UpdateStates(true);
    }
}

// Run this whenever the order of the rows may have changed, as after a claim; UpdateStates alone
// keeps the old order.
void SignInPageOnlineTime::ReSortDatas()
{
    onlineTimeDatas = OnlineTimeRules::DisplayOrder(Corvane::RecordManager::Data());
    // The count has to match the new rows before ReloadData, as the list reads it through
    // GetNumberOfCells and GetCellView indexes onlineTimeDatas.
    numberOfCells = static_cast<int>(onlineTimeDatas.size());
    if (Engine::UI::RecyclingListView* list = scroller.Get())
    {
        list->ReloadData();
        list->JumpToDataIndex(0);
    }
    // No cell refresh is asked for, because the list was reloaded just above.
    UpdateStates(false);
    // MakeMarks goes first, since UpdateMarks can only tick marks that exist.
    MakeMarks();
    UpdateMarks();
}

// Builds the marks once; later calls find children under the parent and return, leaving the ticks
// to UpdateMarks.
void SignInPageOnlineTime::MakeMarks()
{
    Engine::SceneObject* marks = rewardIconsParent.Get();
    if (marks == nullptr || !marks->Children().empty())
        return;
    const Engine::Template* prefab = Engine::Resources::LoadTemplate(rewardIconPrefab);
    if (prefab == nullptr)
    {
        Engine::Log::Error("SignInPageOnlineTime: no mark template '{}'", rewardIconPrefab);
        return;
    }
    maxMin = OnlineTimeRules::LastMinutes();
    // Built once before the loop, since every mark takes its icon from the same set.
    const DailyRewardSprites sprites = Sprites();
    for (const Cfg::Lumora::OnlineTimeData* row : OnlineTimeRules::Rows())
    {
        Engine::SceneObject* mark = prefab->CreateInstance(marks);
        if (mark == nullptr)
            continue;
        mark->SetName("Mark " + std::to_string(row->Id));
        // Places the mark in proportion to its time: with a full width of 600 and a maxMin of 60,
        // a row with Time 15 sits at 600 * 15 / 60 = 150. With a maxMin of zero the marks stay at
        // 0 instead of dividing by it.
        const float x = maxMin > 0.0f ? progressInitSizeDelta.x * static_cast<float>(row->Time) / maxMin : 0.0f;
        Engine::UI::RectOf(*mark).anchorOffset = {x, 0.0f};
        if (Engine::SceneObject* icon = mark->FindChild("icon"))
            if (auto* image = icon->GetComponent<Engine::UI::Image>())
                image->SetSprite(sprites.For(row->RewardType));
    }
}

// Pairs marks with rows by position, so it must walk the same OnlineTimeRules::Rows() as MakeMarks
// and not the sorted onlineTimeDatas.
void SignInPageOnlineTime::UpdateMarks()
{
    Engine::SceneObject* marks = rewardIconsParent.Get();
    if (marks == nullptr)
        return;
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const std::vector<const Cfg::Lumora::OnlineTimeData*>& rows = OnlineTimeRules::Rows();
    std::size_t i = 0;
    for (Engine::SceneObject* mark : marks->Children())
    {
        // Stops when there are more marks than rows, before rows[i] would run past the end.
        if (i >= rows.size())
            break;
        if (Engine::SceneObject* check = mark->FindChild("check"))
            check->SetActive(OnlineTimeRules::StateOf(record, *rows[i]) == OnlineRewardState::Claimed);
        ++i;
    }
}

// Updates all that changes with time. The flag says whether the visible rows are redrawn too,
// which OnFrame needs for their countdowns.
void SignInPageOnlineTime::UpdateStates(bool refreshScroller)
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // Scales the stored full width, not the current one, or each refresh would shrink the bar
    // further. A progress of 0.25 on a width of 600 gives 150, in line with a mark at a quarter of
    // the time.
    if (Engine::UI::UiRect* bar = rectProgress.Get())
        bar->sizeOffset = {OnlineTimeRules::Progress(record) * progressInitSizeDelta.x, progressInitSizeDelta.y};
    if (Engine::UI::Text* next = textTimeNext.Get())
    {
        const std::optional<std::int32_t> left = OnlineTimeRules::SecondsToNext(record);
        // Without a next reward there is nothing to count down to, so the text is hidden rather
        // than left at its last value.
        next->Owner().SetActive(left.has_value());
        if (left)
            Corvane::UIManager::SetModelText(next, Corvane::UIManager::GetCDStringRemoveZero(*left));
    }
    if (Engine::UI::Text* tip = textTip.Get())
        tip->SetText(record.IsAllOnlineTimeRewardGetted() ? LocTerms::SignIn_Txt_OnLine_Des2()
                                                          : LocTerms::SignIn_Txt_OnLine_Des());
    if (Engine::UI::Text* refresh = textTimeRefresh.Get())
        Corvane::UIManager::SetModelText(
            refresh, Corvane::UIManager::GetCDStringRemoveZero(WholeSeconds(Corvane::TimeManager::GetSecondsToNextDay())));
    UpdateDot();
    if (refreshScroller)
        if (Engine::UI::RecyclingListView* list = scroller.Get())
            list->RefreshActiveCellViews();
}

// Kept apart from UpdateStates because SignInPage also calls it at opening, when the other tab is
// on show.
void SignInPageOnlineTime::UpdateDot()
{
    if (Engine::SceneObject* dot = dotOnlineTime.Get())
        dot->SetActive(Corvane::RecordManager::Data().HasOnlineTimeRewardReady());
}

// The row is a reference to the table's own entry, so it stays valid while ReSortDatas replaces
// onlineTimeDatas.
void SignInPageOnlineTime::Claim(const Cfg::Lumora::OnlineTimeData& row)
{
    // An empty result means that nothing was granted; the tab then shows, saves and rebuilds
    // nothing.
    if (const std::optional<DailyReward> reward =
            OnlineTimeRules::Claim(Corvane::RecordManager::Data(), row, CurrentProfitPerDay()))
    {
        ShowDailyReward(*reward, Sprites());
        if (Corvane::RecordManager* records = Corvane::RecordManager::Instance())
            records->Save();
        // Comes after the claim has changed the record, so the new order, the ticks and the dot
        // all include it.
        ReSortDatas();
    }
}

int SignInPageOnlineTime::GetNumberOfCells(Engine::UI::RecyclingListView&) { return numberOfCells; }

float SignInPageOnlineTime::GetCellViewSize(Engine::UI::RecyclingListView&, int) { return cellHeight; }

Engine::UI::RecyclingCellView* SignInPageOnlineTime::GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int)
{
    // The lambda builds a cell from the template when the list asks for a new one; a missing
    // template or component gives null.
    Engine::UI::RecyclingCellView* cell = list.GetCellView(CellIdentifier, [this](Engine::SceneObject& content) {
        const Engine::Template* row = Engine::Resources::LoadTemplate(itemPrefab);
        Engine::SceneObject* made = row != nullptr ? row->CreateInstance(&content) : nullptr;
        return made != nullptr ? made->GetComponent<OnlineTimeCellItem>() : nullptr;
    });
    auto* item = dynamic_cast<OnlineTimeCellItem*>(cell);
    // Binds only a cell of the right type and an index within the current rows.
    if (item != nullptr && dataIndex >= 0 && static_cast<std::size_t>(dataIndex) < onlineTimeDatas.size())
    {
        item->Owner().SetName("Cell " + std::to_string(dataIndex));
        item->SetData(*onlineTimeDatas[static_cast<std::size_t>(dataIndex)], *this);
    }
    // Returned even when it wasn't bound, so null reaches the list if no cell could be made.
    return cell;
}

} // namespace Lumora
