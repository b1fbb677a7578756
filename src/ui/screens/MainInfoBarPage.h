#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/Messenger.h"
#include "framework/core/pool/Pool.h"
#include "ui/widgets/TalwenNumberRoller.h"

namespace Lumora
{

// The status bar at the top of the screen: rolling cash and diamonds, power used against power
// available, the rating with its progress, the game clock, and the ways to the shop's diamond
// and cash tabs, the electric room and the screening-room overview. It is where flying cash
// lands, and every cash or diamond change asks the record manager to save (its throttle decides
// whether it writes). Its listeners stay for the whole run, open or not.
class MainInfoBarPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/MainInfoBarPage";
    static constexpr const char* PopAddCashPool = "PopAddCash";

    Engine::Handle<Engine::UI::Text> cashText;
    Engine::Handle<Engine::UI::Text> diamondText;
    Engine::Handle<Engine::UI::Text> powerText;
    Engine::Handle<Engine::UI::Text> rateText;
    Engine::Handle<Engine::UI::Text> timeText;
    Engine::Handle<Engine::UI::Button> vantleTimeTableBtn;
    Engine::Handle<Engine::UI::Button> diamondAddBtn;
    Engine::Handle<Engine::UI::Button> btnAddCash;
    Engine::Handle<Engine::UI::Button> btnAddPower;
    Engine::Handle<Engine::UI::Image> imageProgress;
    Engine::Handle<Engine::UI::Animator> animProgress;
    Engine::Handle<Engine::SceneObject> coinFlyBox2D; // where flying cash starts
    // The objects of the counters' particle effects (an effect and its children's play together).
    Engine::Handle<Engine::SceneObject> psCash;
    Engine::Handle<Engine::SceneObject> psDiamond;
    std::string prefabAddCash = "Templates/UI/PopAddCash";
    Engine::Handle<Engine::SceneObject> parentAddCash;
    Engine::Handle<Talwen::UI::TalwenNumberRoller> tipRoller;
    Engine::Handle<Talwen::UI::TalwenNumberRoller> diamondRoller;
    Corvane::Pool* itemPool = nullptr;
    float timeElapsed = 0.0f;

    void OnOpen() override;
    // Other full-screen pages hide the bar's four buttons while they are open.
    void SwitchButtonState(bool enable);

    void CashUpdate(int cash);
    void DiamondUpdate(int diamond);
    void PowerCalculate();
    void RateCalculate();
    // The texts and the bar of given totals (the queries above feed them).
    void ShowPower(float used, float available);
    void ShowRating(float rating, float topRating);
    void OnRateChange();
    void FlyCash(Corvane::Vector2Int iconsAndCash);
    void OnFlyDone(const std::string& landed);

    void OnTimeTable();
    void OnShopDiamondClick();
    void OnShopCashClick();
    void OnPowerClick();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void FirstFlyEnd(int cash);
    void OpenShopAt(int tab, std::string_view entry);
    void SaveRecord();

    std::vector<Corvane::ListenerToken> listeners;
    Engine::Handle<Corvane::RecordManager> recordManager;
};

} // namespace Lumora
