/*
 * Declares the list cell that shows one online-time reward. It holds no reward state of its own,
 * just pointers to the table row and the tab that SetData gave it, and reads the rest from the
 * record at each refresh.
 */
#pragma once

#include "config/lumora/DailyRewardRows.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Lumora
{

// A forward declaration is enough for the pointer and the reference below, and keeps the tab's
// header out of this one.
class SignInPageOnlineTime;

// One online-time row: its text, its reward, and Get, the wait with its countdown, or Got.
class OnlineTimeCellItem : public Engine::UI::RecyclingCellView
{
public:
    Engine::Handle<Engine::UI::Image> imageIcon;
    Engine::Handle<Engine::UI::Text> textDesc;
    Engine::Handle<Engine::UI::Image> imageIconReward;
    Engine::Handle<Engine::UI::Text> textValue;
    Engine::Handle<Engine::UI::Button> btnGet;
    Engine::Handle<Engine::SceneObject> btnWait;
    Engine::Handle<Engine::UI::Text> textWaitTime;
    Engine::Handle<Engine::SceneObject> btnGetted;
    // Not owned; null until the first SetData, which RefreshCellView and OnGet check.
    SignInPageOnlineTime* parentPage = nullptr;
    const Cfg::Lumora::OnlineTimeData* data = nullptr;

    void SetData(const Cfg::Lumora::OnlineTimeData& row, SignInPageOnlineTime& page);
    void RefreshCellView() override;
    void OnGet();

    static void Register();

protected:
    void OnCreate() override;
};

} // namespace Lumora
