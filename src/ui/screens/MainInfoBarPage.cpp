/*
 * Keeps the status bar in step with cash, diamonds, power, rating and game time. OnCreate
 * subscribes to messages, wires the buttons and prepares the pool of cash pops; OnOpen then loads
 * the current values, and later messages update them. A cash flight runs from FlyCash to
 * FirstFlyEnd, which shows the amount and sets the roller, while OnFlyDone plays the particles.
 * Cash and diamond messages also save the record, and OnFrame refreshes the clock.
 */
#include "ui/screens/MainInfoBarPage.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "config/assets/GameConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/pool/PoolManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/GameTimeManager.h"
#include "ui/shop/ShopPage.h"
#include "world/fly/AutoRecycleToPool.h"
#include "world/fly/FlyItemManager.h"
#include "world/fly/FlyItems.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{

// The click sound plays before the handler runs. The listener holds a bare page pointer, so the
// page must live as long as the button can be clicked.
void OnClick(const Engine::Handle<Engine::UI::Button>& button, MainInfoBarPage* page, void (MainInfoBarPage::*handler)())
{
    if (Engine::UI::Button* target = button.Get())
        target->onClick.AddListener([page, handler] {
            Talwen::UI::PlayClickSound();
            (page->*handler)();
        });
}

void ShowObject(const Engine::Handle<Engine::UI::Button>& button, bool shown)
{
    if (Engine::UI::Button* target = button.Get())
        target->Owner().SetActive(shown);
}

// The emitters on an effect's object and its children. A stopped emitter answers IsAlive() false
// (its particles are gone), which hides it from GetComponent, so they are picked out here.
void EmittersOf(Engine::SceneObject& object, std::vector<Engine::ParticleEmitter*>& out)
{
    std::vector<Engine::Component*> components;
    object.GetComponents<Engine::Component>(components);
    for (Engine::Component* component : components)
        if (auto* emitter = dynamic_cast<Engine::ParticleEmitter*>(component))
            out.push_back(emitter);
}

// Reaches the object and its direct children; emitters nested deeper are not touched.
void SetParticles(const Engine::Handle<Engine::SceneObject>& effect, bool play)
{
    Engine::SceneObject* object = effect.Get();
    if (object == nullptr)
        return;
    std::vector<Engine::ParticleEmitter*> all;
    EmittersOf(*object, all);
    for (Engine::SceneObject* child : object->Children())
        EmittersOf(*child, all);
    for (Engine::ParticleEmitter* each : all)
        play ? each->Play() : each->Stop(true);
}

float TotalAtCurrentLevels(Cfg::Lumora::FacilityDataType type)
{
    return Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(type);
}

// The totals read the districts' live levels; before the districts start there are none to show.
bool CinemaStarted()
{
    const auto* districts = DistrictsManager::Existing();
    return districts != nullptr && districts->IsInitted();
}

} // namespace

void MainInfoBarPage::OnCreate()
{
    // The listener objects are kept in a member so that the subscriptions are held by the page
    // rather than by this call.
    listeners.push_back(Corvane::Messenger::AddListener<int>("OnCashUpdate", [this](int cash) { CashUpdate(cash); }));
    listeners.push_back(
        Corvane::Messenger::AddListener<int>("OnDiamondUpdate", [this](int diamond) { DiamondUpdate(diamond); }));
    listeners.push_back(Corvane::Messenger::AddListener("OnPowerUpdate", [this] { PowerCalculate(); }));
    listeners.push_back(Corvane::Messenger::AddListener("OnRateUpdate", [this] { OnRateChange(); }));
    listeners.push_back(Corvane::Messenger::AddListener<Corvane::Vector2Int>(
        "FlyCash", [this](Corvane::Vector2Int pair) { FlyCash(pair); }));
    listeners.push_back(Corvane::Messenger::AddListener<std::string>(
        "OnFlyDone", [this](const std::string& landed) { OnFlyDone(landed); }));

    OnClick(vantleTimeTableBtn, this, &MainInfoBarPage::OnTimeTable);
    OnClick(diamondAddBtn, this, &MainInfoBarPage::OnShopDiamondClick);
    OnClick(btnAddCash, this, &MainInfoBarPage::OnShopCashClick);
    OnClick(btnAddPower, this, &MainInfoBarPage::OnPowerClick);

    // The rollers sit on the same objects as the labels. If a label is missing, its roller handle
    // stays empty and later updates skip it.
    if (Engine::UI::Text* label = cashText.Get())
        tipRoller = label->Owner().GetComponent<Talwen::UI::TalwenNumberRoller>();
    if (Engine::UI::Text* label = diamondText.Get())
        diamondRoller = label->Owner().GetComponent<Talwen::UI::TalwenNumberRoller>();
    // The effects start stopped and play when OnFlyDone reports a landing.
    SetParticles(psCash, false);
    SetParticles(psDiamond, false);

    // The pool is looked up by name first, so a page created again reuses the existing pool
    // instead of adding a second one.
    itemPool = Corvane::PoolManager::GetPoolByName(PopAddCashPool);
    if (itemPool == nullptr)
    {
        const Engine::Template* prefab = Engine::Resources::LoadTemplate(prefabAddCash);
        if (prefab == nullptr)
            Engine::Log::Error("MainInfoBarPage: no \"+ cash\" template '{}'", prefabAddCash);
        else
        {
            Corvane::Pool::PoolSettings settings;
            settings.name = PopAddCashPool;
            settings.singlePoolPrefab = prefab;
            // Two pops are the starting size; the pool may grow when more are on screen at once.
            settings.size = 2;
            settings.autoSizeIncrement = true;
            // The pops hang under their own parent if there is one, otherwise under the page
            // itself.
            settings.objectsContainer = parentAddCash.Get() != nullptr ? parentAddCash.Get() : &Owner();
            itemPool = Corvane::PoolManager::AddPool(settings);
        }
    }
}

void MainInfoBarPage::OnOpen()
{
    UIBasePage::OnOpen();
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    // Messages report changes only, so opening the page has to read the current balances itself.
    if (auto* roller = tipRoller.Get())
        roller->SetTarget(record.Cash());
    if (auto* roller = diamondRoller.Get())
        roller->SetTarget(record.Diamond());
    PowerCalculate();
    RateCalculate();
}

// Covers the three add buttons and the timetable button. The numbers and the clock stay visible.
void MainInfoBarPage::SwitchButtonState(bool enable)
{
    ShowObject(btnAddCash, enable);
    ShowObject(btnAddPower, enable);
    ShowObject(diamondAddBtn, enable);
    ShowObject(vantleTimeTableBtn, enable);
}

void MainInfoBarPage::CashUpdate(int cash)
{
    if (auto* roller = tipRoller.Get())
        roller->SetTarget(cash);
    // Each cash message also saves the record, so sending it often means saving often.
    SaveRecord();
}

void MainInfoBarPage::DiamondUpdate(int diamond)
{
    if (auto* roller = diamondRoller.Get())
        roller->SetTarget(diamond);
    SaveRecord();
}

void MainInfoBarPage::PowerCalculate()
{
    // Until the districts have started, the label keeps the text it has.
    if (!CinemaStarted())
        return;
    ShowPower(TotalAtCurrentLevels(Cfg::Lumora::FacilityDataType::CostPower),
              TotalAtCurrentLevels(Cfg::Lumora::FacilityDataType::Power));
}

void MainInfoBarPage::ShowPower(float used, float available)
{
    // The used power comes first: 12.5 used of 40.5 available reads "12.5/40.5".
    if (Engine::UI::Text* label = powerText.Get())
        label->SetText(fmt::format("{}/{}", used, available));
}

void MainInfoBarPage::RateCalculate()
{
    if (!CinemaStarted())
        return;
    ShowRating(TotalAtCurrentLevels(Cfg::Lumora::FacilityDataType::Rating),
               Cfg::Lumora::TableManager::TbDistricts().GetTotalDataMaxValue(Cfg::Lumora::FacilityDataType::Rating));
}

void MainInfoBarPage::ShowRating(float rating, float topRating)
{
    // The rank is the whole part: 119.9 is still rank 119.
    if (Engine::UI::Text* label = rateText.Get())
        label->SetText(fmt::format("{}", std::isfinite(rating) ? static_cast<std::int64_t>(std::trunc(rating)) : 0));
    // The bar shows the share of the highest rating: 30 of 120 fills 0.25. A top rating of 0 gives
    // an empty bar instead of a division by zero, and a rating above the top stays at 1.
    if (Engine::UI::Image* bar = imageProgress.Get())
        bar->SetFillAmount(topRating > 0.0f ? std::clamp(rating / topRating, 0.0f, 1.0f) : 0.0f);
}

void MainInfoBarPage::OnRateChange()
{
    RateCalculate();
    // The animation is triggered on each rate message, even when the totals could not be read yet.
    if (Engine::UI::Animator* animator = animProgress.Get())
        animator->SetTrigger("levelup");
}

// The pair carries two separate numbers: x is the number of icons to fly and y the cash they stand
// for. With (5, 200), five icons fly and the pop shows the amount for 200.
void MainInfoBarPage::FlyCash(Corvane::Vector2Int iconsAndCash)
{
    // The flight starts at the fly box, or at the page itself when there is none.
    const glm::vec3 source = UiWorldPosition(coinFlyBox2D.Get() != nullptr ? *coinFlyBox2D.Get() : Owner());
    const int cash = iconsAndCash.y;
    // The amount is copied into the callback because the flight ends after this method has
    // returned.
    FlyItems::Get().FlyFromWorldPos(FlyItemType::Cash, source, iconsAndCash.x,
                                                [this, cash] { FirstFlyEnd(cash); });
}

void MainInfoBarPage::FirstFlyEnd(int cash)
{
    if (itemPool != nullptr)
        if (Engine::SceneObject* pop = itemPool->GetPooledObject(true))
        {
            // A pop taken from the pool must find its own way back, so the recycling component is
            // ensured before each use.
            AutoRecycleToPool::EnsureOn(*pop);
            // The newest pop becomes the last sibling, which draws it over the earlier ones.
            pop->SetAsLastSibling();
            if (Engine::SceneObject* label = pop->FindChild("anim/text"))
                if (auto* text = label->GetComponent<Engine::UI::Text>())
                    text->SetText("+" + Corvane::UIManager::GetGoldStr(cash));
            // A reused pop has already played its animation, so it is restarted from the
            // beginning.
            if (Engine::SceneObject* anim = pop->FindChild("anim"))
                if (auto* animator = anim->GetComponent<Engine::UI::Animator>())
                    animator->Play("popCash", 0.0f);
        }
    // The roller takes the total from the record instead of adding the amount, so overlapping
    // flights cannot count cash twice. This runs even when no pop could be shown.
    if (auto* roller = tipRoller.Get())
        roller->SetTarget(Corvane::RecordManager::Data().Cash());
}

void MainInfoBarPage::OnFlyDone(const std::string& landed)
{
    // The names are compared exactly, and a landing under another name plays nothing.
    if (landed == "Cash")
        SetParticles(psCash, true);
    else if (landed == "Diamond")
        SetParticles(psDiamond, true);
}

void MainInfoBarPage::OnTimeTable()
{
    if (const UIConfig* pages = UIConfig::Instance())
        Corvane::UIManager::Open(pages->ScreeningRoomInfoPage);
}

void MainInfoBarPage::OpenShopAt(int tab, std::string_view entry)
{
    const UIConfig* pages = UIConfig::Instance();
    auto* shop = Corvane::UIManager::Open<ShopPage>(pages != nullptr ? pages->ShopPage : ShopPage::Template, true);
    if (shop != nullptr)
    {
        shop->pageFrom = "main";
        shop->SetChildPos(tab);
    }
    // The shop visit is reported even when the page could not be opened.
    Corvane::AnalyticsUtil::OnShopEnter(entry);
}

void MainInfoBarPage::OnShopDiamondClick() { OpenShopAt(static_cast<int>(ShopPageId::Diamond), "plus_diamond"); }

void MainInfoBarPage::OnShopCashClick() { OpenShopAt(static_cast<int>(ShopPageId::Cash), "plus_cash"); }

// Finds the electric room's row by type, then its controller by the row's id, and opens that
// district's refit page. If the row, the manager or the controller is missing, the click has no
// further effect.
void MainInfoBarPage::OnPowerClick()
{
    const Cfg::Lumora::DistrictData* row =
        Cfg::Lumora::TableManager::TbDistricts().GetDataByType(Cfg::Lumora::DistrictType::ElectricRoom);
    DistrictsManager* districts = DistrictsManager::Instance();
    if (row == nullptr || districts == nullptr)
        return;
    if (DistrictController** district = districts->DistrictControllers.Find(row->Id))
        (*district)->OpenRefitPage();
}

void MainInfoBarPage::OnFrame()
{
    if (Engine::UI::Text* label = timeText.Get())
    {
        // The clock is hidden while game time is paused.
        const bool shown = !GameTimeManager::Pause;
        // The state is compared first so that the object is switched only on a change, not on each
        // frame.
        if (label->Owner().ActiveSelf() != shown)
            label->Owner().SetActive(shown);
        const GameConfig* config = GameConfig::Instance();
        // The real seconds between two clock refreshes, with half a second as the fallback without
        // a configuration.
        const float minute = config != nullptr ? config->GameTimeScale : 0.5f;
        timeElapsed += Engine::Time::DeltaTime();
        // With a step of 0.5, an elapsed 0.53 refreshes the label and carries 0.03 over, so the
        // remainder is not lost. A step of 0 or less never refreshes the text.
        if (minute > 0.0f && timeElapsed >= minute)
        {
            timeElapsed -= minute;
            const Corvane::RecordData& record = Corvane::RecordManager::Data();
            // Both parts are padded to two digits, so hour 9 and minute 5 read "09:05".
            label->SetText(fmt::format("{:02}:{:02}", record.GameHour, record.GameMinute));
        }
    }
}

// The manager is looked up once and kept in the handle; an empty handle makes the next save look
// again.
void MainInfoBarPage::SaveRecord()
{
    // Only the game's own record manager saves; a bar opened without one (a page test) saves nothing.
    if (recordManager.Get() == nullptr)
        recordManager = Corvane::RecordManager::Existing();
    if (Corvane::RecordManager* manager = recordManager.Get())
        manager->Save();
}

} // namespace Lumora
