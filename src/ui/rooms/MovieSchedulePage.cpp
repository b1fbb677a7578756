/*
 * Turns clicks on the timetable editing page into calls on the model, then draws the model's state
 * back into the room buttons, hour pages and movie list. Edits stay in the model's copy until
 * OnApplyClick. OnOpen has to fill the model before anything is drawn, since the button looks,
 * page count and selected position are read from it. Room changes meet in
 * SwitchToTargetScreeningRoom, and closing goes through OnCancelClick, which asks first when edits
 * would be lost.
 */
#include "ui/rooms/MovieSchedulePage.h"

#include <algorithm>

#include "config/assets/LocTerms.h"
#include "config/assets/UIConfig.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/Messenger.h"
#include "framework/core/localization/Loc.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "ui/rooms/ScreeningRoomInfoPage.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{

constexpr const char* MessageBoxTitleSprite = "haoping_th_1";

// The two handles are tested separately, so a button without its image still becomes pressable or
// not. An empty sprite name keeps the picture already shown.
void ShowButton(const Engine::Handle<Engine::UI::Button>& button, const Engine::Handle<Engine::UI::Image>& image,
                bool live, const std::string& liveSprite, const std::string& dimSprite)
{
    if (Engine::UI::Button* target = button.Get())
        target->interactable = live;
    if (Engine::UI::Image* look = image.Get())
    {
        const std::string& sprite = live ? liveSprite : dimSprite;
        if (!sprite.empty())
            look->SetSprite(sprite);
    }
}

// Runs onConfirm only on the confirming answer; cancelling does nothing. The callback is moved
// into the popup's lambda because the answer can come after this function has returned.
void Ask(const std::string& question, std::function<void()> onConfirm)
{
    Corvane::UIManager::CommonPop(
        question, LocTerms::Common_Button_Confirm(), LocTerms::Common_Button_Cancel(),
        [onConfirm = std::move(onConfirm)](bool ok) {
            if (ok)
                onConfirm();
        },
        "", MessageBoxTitleSprite);
}

} // namespace

// The model keeps a reference to the source, so the class declares source before model: members
// are built in that order and destroyed in reverse.
MovieSchedulePage::MovieSchedulePage()
    : source(std::make_unique<MoviesManagerScheduleSource>()), model(std::make_unique<MovieScheduleModel>(*source))
{
}

MovieSchedulePage::~MovieSchedulePage() = default;

void MovieSchedulePage::OnCreate()
{
    OnPress(closeBtn, [this] { OnCancelClick(); });
    OnPress(lastRoomBtn, [this] { OnLastScreeningRoomClick(); });
    OnPress(nextRoomBtn, [this] { OnNextScreeningRoomClick(); });
    OnPress(unloadBtn, [this] { OnUnloadClick(); });
    OnPress(resetBtn, [this] { OnResetClick(); });
    OnPress(applyBtn, [this] { OnApplyClick(); });
    // List index p stands for room p + 1, so the button at index 2 selects room 3. p is captured
    // by value because the loop variable is gone when a press arrives.
    for (std::size_t p = 0; p < screeningRoomsBtn.size(); ++p)
        OnPress(screeningRoomsBtn[p], [this, p] { OnScreeningRoomClick(static_cast<std::int32_t>(p) + 1); });
    if (auto* pages = movieScheduleClockPanelsController.Get())
    {
        pages->movieSchedulePage = this;
        pages->onSwipe = [this](int step) { step > 0 ? OnNextScreeningRoomClick() : OnLastScreeningRoomClick(); };
    }
    if (auto* list = movieScheduleUnscheduledPanelsController.Get())
        list->movieSchedulePage = this;
}

void MovieSchedulePage::OnOpen()
{
    UIBasePage::OnOpen();
    InitScreeningRoomNavigation();
    RefreshButtons();
    if (auto* pages = movieScheduleClockPanelsController.Get())
        pages->LoadData(static_cast<int>(model->UnlockedRooms().size()));
    ReloadUnscheduled();
    SwitchToTargetScreeningRoom();
    Corvane::UIManager::Open(UIConfig::Instance()->MainInfoBarPage);
}

void MovieSchedulePage::InitScreeningRoomNavigation()
{
    std::vector<std::int32_t> unlocked;
    unlocked.reserve(ScreeningRoomsManager::RoomCount);
    // Without a manager no room counts as unlocked, and the model opens with an empty room list.
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    for (std::int32_t room = 1; room <= ScreeningRoomsManager::RoomCount; ++room)
    {
        const bool open = rooms != nullptr && rooms->ScreeningRoomInfos[static_cast<std::size_t>(room)].IsUnlocked();
        if (open)
            unlocked.push_back(room);
        const auto p = static_cast<std::size_t>(room - 1);
        if (p < screeningRoomsBtn.size())
            if (Engine::UI::Button* button = screeningRoomsBtn[p].Get())
            {
                button->interactable = open;
                if (auto* image = button->Owner().GetComponent<Engine::UI::Image>())
                    image->color.a = open ? 1.0f : 0.45f;
            }
        if (!open && p < screeningRoomsNum.size())
            looks.Dim(screeningRoomsNum[p]);
    }
    model->Open(std::move(unlocked));
}

void MovieSchedulePage::RefreshScreeningRoomNavigation()
{
    for (std::int32_t room : model->UnlockedRooms())
    {
        const auto p = static_cast<std::size_t>(room - 1);
        if (p < screeningRoomsBtn.size())
            looks.Apply(screeningRoomsBtn[p], p < screeningRoomsNum.size() ? screeningRoomsNum[p] : nullptr,
                        room == model->EditedRoom());
    }
    const std::size_t count = model->UnlockedRooms().size();
    // With three unlocked rooms, position 0 shows only the right arrow, 1 shows both and 2 only
    // the left, as 2 + 1 < 3 fails.
    ShowArrow(lastRoomBtn, lastRoomArrowAnimator, model->SelectedPosition() > 0, "arrowLeft");
    ShowArrow(nextRoomBtn, nextRoomArrowAnimator, count > 0 && model->SelectedPosition() + 1 < count, "arrowRight");
}

void MovieSchedulePage::SwitchToScreeningRoom(std::int32_t screeningRoomIndex)
{
    // The model's SwitchToRoom requires an unlocked room, so another number is dropped here and
    // the selection stays.
    const auto& rooms = model->UnlockedRooms();
    if (std::find(rooms.begin(), rooms.end(), screeningRoomIndex) == rooms.end())
        return;
    model->SwitchToRoom(screeningRoomIndex);
    SwitchToTargetScreeningRoom();
}

void MovieSchedulePage::SwitchToTargetScreeningRoom()
{
    RefreshScreeningRoomNavigation();
    // Pages are counted by position among the unlocked rooms, not by room number: with rooms 1, 3
    // and 4 unlocked, room 3 is page 1.
    if (auto* pages = movieScheduleClockPanelsController.Get())
        pages->JumpTo(static_cast<int>(model->SelectedPosition()), snapTweenType, snapTweenTime);
    ReloadUnscheduled();
}

void MovieSchedulePage::OnScreeningRoomClick(std::int32_t room)
{
    Talwen::UI::PlayClickSound();
    SwitchToScreeningRoom(room);
}

void MovieSchedulePage::OnNextScreeningRoomClick()
{
    Talwen::UI::PlayClickSound();
    model->SwitchToNextRoom();
    SwitchToTargetScreeningRoom();
}

void MovieSchedulePage::OnLastScreeningRoomClick()
{
    Talwen::UI::PlayClickSound();
    model->SwitchToPreviousRoom();
    SwitchToTargetScreeningRoom();
}

void MovieSchedulePage::OnUnscheduledItemClick(std::int32_t position)
{
    // Cast to size_t, a negative value would become a huge position.
    if (position < 0)
        return;
    model->ChooseMovie(static_cast<std::size_t>(position));
    // The add and remove marks of the hours depend on whether a movie is chosen, so the hours are
    // redrawn along with the list.
    RefreshHours();
    ReloadUnscheduled();
}

void MovieSchedulePage::OnClockItemClick(std::int32_t hour)
{
    if (model->TapHour(hour))
    {
        RefreshHours();
        ReloadUnscheduled();
    }
    RefreshButtons();
}

void MovieSchedulePage::OnUnloadClick()
{
    Talwen::UI::PlayClickSound();
    Ask(LocTerms::Movie_Moment_Tips_Theater(), [this] {
        model->Unload();
        RefreshHours();
        ReloadUnscheduled();
        RefreshButtons();
    });
}

void MovieSchedulePage::OnResetClick()
{
    Talwen::UI::PlayClickSound();
    // Restores the edited room only, while RefreshButtons looks at the whole timetable: both
    // buttons stay live if another room still differs.
    Ask(LocTerms::Movie_Moment_Tips_Recover(), [this] {
        model->Reset();
        RefreshHours();
        ReloadUnscheduled();
        RefreshButtons();
    });
}

void MovieSchedulePage::OnApplyClick()
{
    Talwen::UI::PlayClickSound();
    // Apply copies the live timetable again after writing, so the check in OnCancelClick finds no
    // difference and the page closes without a question.
    model->Apply();
    OnCancelClick();
    Corvane::Messenger::Broadcast("OnMovieInfoFresh");
}

void MovieSchedulePage::OnCancelClick()
{
    if (!model->IsChanged())
    {
        Talwen::UI::PlayCloseSound();
        Leave();
        return;
    }
    Talwen::UI::PlayClickSound();
    Ask(Corvane::Loc::GetText("Movie_Moment_Tips_Timetable"), [this] { Leave(); });
}

void MovieSchedulePage::Leave()
{
    Corvane::UIManager::Close(UIConfig::Instance()->MovieSchedulePage);
    // dynamic_cast yields null for a null page or one of another type, and then there is nothing
    // to refresh.
    if (auto* overview =
            dynamic_cast<ScreeningRoomInfoPage*>(Corvane::UIManager::GetPage(UIConfig::Instance()->ScreeningRoomInfoPage)))
        overview->RefreshActiveCellViews();
}

void MovieSchedulePage::RefreshButtons()
{
    const bool changed = model->IsChanged();
    ShowButton(resetBtn, resetBtnImage, changed, resetHighlightSprite, resetDimSprite);
    ShowButton(applyBtn, applyBtnImage, changed, applyHighlightSprite, applyDimSprite);
}

void MovieSchedulePage::RefreshHours()
{
    if (auto* pages = movieScheduleClockPanelsController.Get())
        pages->RefreshActiveCellViews();
}

void MovieSchedulePage::ReloadUnscheduled()
{
    if (auto* list = movieScheduleUnscheduledPanelsController.Get())
        list->Load(static_cast<int>(model->UnscheduledMovieIds().size()));
}

} // namespace Lumora
