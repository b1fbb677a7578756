/*
 * Drives the cash bubble through one cycle: wait, grow, claim, wait again. The bubble object stays
 * active throughout, and its local scale alone says whether it is shown, so hiding it means
 * setting the scale to zero. The frame hook counts the interval and starts the growth. A tap ends
 * that growth, restarts the count, pays into the record and sends off the icons, whose landing
 * hides the amount. After each frame the bubble's parent is moved over the stand, apart from the
 * scaling.
 */
#include "world/special/SpecialBuildingShop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "config/assets/AudioConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "framework/core/tween/TweenCase.h"
#include "framework/core/tween/TweenExtensions.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/movies/CurrentGameConfig.h"
#include "world/fly/FlyItemManager.h"
#include "world/fly/FlyItems.h"
#include "world/labels/WorldLabel.h"

namespace Lumora
{

namespace
{
constexpr const char* CashReason = "obtain_cash_building";
} // namespace

void SpecialBuildingShop::Register()
{
    // The timer and the growth tween are run state and stay out of the registration, so they begin
    // at their in-class defaults.
    Engine::ComponentRegistry::Register<SpecialBuildingShop>("SpecialBuildingShop")
        .Field("cashClaim", &SpecialBuildingShop::cashClaim)
        .Field("cashCount", &SpecialBuildingShop::cashCount)
        .Field("cashAnim", &SpecialBuildingShop::cashAnim)
        .Field("height", &SpecialBuildingShop::height);
}

std::int32_t SpecialBuildingShop::Payment(float profitPerDay, float percent)
{
    // In single precision, as the balance values are: 1000 x 0.02 pays 20, where the double
    // product of the stored 0.02 would fall just short of it.
    const float amount = std::trunc(profitPerDay * percent);
    // Written as a negated test so that NaN, for which every comparison is false, also pays 0. A
    // small share ends here too: 49 x 0.02 is 0.98, which truncates to 0.
    if (!(amount > 0.0f))
        return 0;
    // The record caps cash far below this; the bound only keeps the conversion defined.
    constexpr double most = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // The minimum is taken in double because float cannot hold 2147483647 and would round it up to
    // 2147483648, one past the range. An amount of 3e9 thus pays 2147483647.
    return static_cast<std::int32_t>(std::min(static_cast<double>(amount), most));
}

Engine::SceneObject* SpecialBuildingShop::Bubble() const
{
    // The button sits on the bubble object itself, so its owner is what gets scaled. Callers must
    // expect null when the button handle is empty.
    Engine::UI::Button* button = cashClaim.Get();
    return button != nullptr ? &button->Owner() : nullptr;
}

void SpecialBuildingShop::OnStart()
{
    if (Engine::UI::Button* button = cashClaim.Get())
        button->onClick.AddListener([this] { OnClaimClick(); });
    // Starting at scale zero with the timer at 0 makes the first bubble wait a full interval.
    if (Engine::SceneObject* bubble = Bubble())
        bubble->SetLocalScale(glm::vec3(0.0f));
    if (Engine::SceneObject* amount = cashAnim.Get())
        amount->SetActive(false);
}

bool SpecialBuildingShop::BubbleShown() const
{
    const Engine::SceneObject* bubble = Bubble();
    if (bubble == nullptr)
        return false;
    const glm::vec3 scale = bubble->LocalScale();
    // Compares the squared length, so the threshold is a scale length of 1e-5. Full size (2, 2, 1)
    // gives 9, and a bubble barely into its growth already counts as shown and can be claimed.
    return glm::dot(scale, scale) >= 1e-10f;
}

void SpecialBuildingShop::OnFrame()
{
    normalTimeElapsed += Engine::Time::UnscaledDeltaTime();
    if (normalTimeElapsed < CurrentGameConfig().HotDogInterval)
        return;
    // Set to zero rather than reduced by the interval, so one very long frame starts at most one
    // growth. It also restarts when a bubble is still waiting, which is then looked at again an
    // interval later.
    normalTimeElapsed = 0.0f;
    // A bubble shown or growing is left as it is: bubbles never stack. A growth held by a time
    // scale of 0 has not moved the scale yet and still counts as growing.
    if (!BubbleShown() && !Growing())
        Grow();
}

bool SpecialBuildingShop::Growing() const
{
    // Only a claim clears the pointer, so it may still hold a tween that has ended or is being
    // killed; the flags tell those from a running one.
    return growth != nullptr && growth->isActive && !growth->isKilling;
}

void SpecialBuildingShop::Grow()
{
    if (Engine::SceneObject* bubble = Bubble())
        growth = Corvane::TweenExtensions::MDOScale(bubble, glm::vec3(2.0f, 2.0f, 1.0f), GrowSeconds);
}

void SpecialBuildingShop::OnClaimClick()
{
    Engine::SceneObject* bubble = Bubble();
    // The claim sets the scale to zero, so a second tap arriving after it stops here and pays
    // nothing.
    if (bubble == nullptr || !BubbleShown())
        return;
    // Counts the next interval from the claim, whatever had already built up while the bubble
    // waited.
    normalTimeElapsed = 0.0f;
    // A growth left running after the tap would bring the bubble back to be paid again within
    // the same interval.
    if (growth != nullptr)
    {
        growth->Kill();
        growth.reset();
    }
    const DistrictsManager* districts = DistrictsManager::Existing();
    // With no districts manager the estimate is 0 and the payment is 0, but the bubble still
    // closes as after any other claim.
    const std::int32_t amount =
        Payment(districts != nullptr ? districts->GetTotalProfitPerDay() : 0.0f, CurrentGameConfig().HotDogProfitPercent);
    Engine::Log::Info("sp cash get {}", amount);
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->ClickUI, 1.0f, 1.0f);
    // The cash is booked before the icons set off, so the payment does not depend on the flight
    // finishing.
    Corvane::RecordManager::Data().AddCash(amount);
    const std::optional<glm::vec2> stand = StandScreenPoint();
    const glm::vec3 ui = UiWorldPosition(*bubble);
    // The icons start at the stand's screen point; when there is none, the bubble's own place in
    // the UI serves instead.
    const glm::vec2 from = stand ? *stand : glm::vec2(ui.x, ui.y);
    bubble->SetLocalScale(glm::vec3(0.0f));
    if (Engine::UI::Text* label = cashCount.Get())
        label->SetPlainText(Corvane::UIManager::GetGoldStr(amount));
    if (Engine::SceneObject* shown = cashAnim.Get())
        shown->SetActive(true);
    // The icons may land after the scene that holds the bubble has gone.
    FlyItems::Get().FlyFromScreenPoint(FlyItemType::Cash, from, FlyingIcons,
                                       [self = Engine::Handle<SpecialBuildingShop>(this)]
                                       {
                                           if (SpecialBuildingShop* shop = self.Get())
                                               shop->OnCashFlyDone();
                                       });
    Corvane::AnalyticsUtil::OvyCashGet(amount, CashReason);
}

void SpecialBuildingShop::OnCashFlyDone()
{
    if (Engine::SceneObject* shown = cashAnim.Get())
        shown->SetActive(false);
}

// Empty when there is no districts manager, no facility id of the hot-dog type, or no facility for
// the first id. Both the claim and the placing handle that case.
std::optional<glm::vec2> SpecialBuildingShop::StandScreenPoint() const
{
    const DistrictsManager* districts = DistrictsManager::Existing();
    if (districts == nullptr)
        return std::nullopt;
    const auto& ids = Cfg::Lumora::TableManager::TbFacilities().GetFacilityIds(Cfg::Lumora::FacilityType::EntranceSquareHotDog);
    const FacilityController* stand = !ids.empty() ? districts->GetFacility(ids.front()) : nullptr;
    if (stand == nullptr)
        return std::nullopt;
    // The point is raised before projecting: a stand at height 0 with the default of 3 is
    // projected from height 3.
    return WorldLabel::ScreenPointOf(stand->Owner().Position() + glm::vec3(0.0f, height, 0.0f));
}

void SpecialBuildingShop::OnAfterFrame()
{
    Engine::SceneObject* bubble = Bubble();
    Engine::SceneObject* holder = bubble != nullptr ? bubble->Parent() : nullptr;
    const std::optional<glm::vec2> point = StandScreenPoint();
    // Without a point the holder keeps its last position.
    if (holder == nullptr || !point)
        return;
    const auto* canvas = Owner().GetComponent<Engine::UI::Canvas>();
    const float scale = Engine::UI::Canvas::ScaleOrOne(canvas);
    // The holder is moved instead of the bubble, which leaves the bubble's own transform to the
    // growth tween.
    Engine::UI::UiRect& rect = Engine::UI::RectOf(*holder);
    rect.anchorMin = rect.anchorMax = glm::vec2(0.0f);
    // With both anchors at zero the offset counts from the parent's zero corner, in canvas units.
    // A point at (960, 540) under a canvas scale of 2 becomes (480, 270).
    rect.anchorOffset = *point / scale;
}

} // namespace Lumora
