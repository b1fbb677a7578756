/*
 * Pays out cash for the total rating taken from the districts table. A tap computes the amount,
 * keeps it in cash, shows it and starts the icon flight; the flight's callback then adds it to the
 * record and reports it. The credit is tied to the landing, not to the tap.
 */
#include "ui/widgets/StarCollectButton.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "config/assets/AudioConfig.h"
#include "config/lumora/TableManager.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/DistrictsManager.h"
#include "world/fly/FlyItemManager.h"
#include "world/fly/FlyItems.h"

namespace Lumora
{

std::int32_t StarCollectButton::CashForRating(float rating)
{
    // NaN, infinity, zero and negatives are worth nothing, and the integer cast below needs a
    // finite value.
    if (!std::isfinite(rating) || rating <= 0.0f)
        return 0;
    // Whole numbers from here on: 120.7 becomes 120, 120 / 50 is 2, and 120 x 32 gives 3840. The
    // cap of a million keeps the product well inside 64 bits.
    const auto r = static_cast<std::int64_t>(std::min(rating, 1.0e6f));
    const std::int64_t amount = r * (r / 50 + 30);
    // At the cap the product is 20,030,000,000, beyond 32 bits, so the result stops at
    // 2,147,483,647.
    return static_cast<std::int32_t>(std::min<std::int64_t>(amount, std::numeric_limits<std::int32_t>::max()));
}

void StarCollectButton::OnCreate()
{
    if (Engine::UI::Button* button = starBtn.Get())
        button->onClick.AddListener([this] { OnStarClick(); });
}

void StarCollectButton::OnStarClick()
{
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->VantleNormal, 1.0f, 1.0f);
    const DistrictsManager* districts = DistrictsManager::Existing();
    // Until the districts are initialised the amount is 0.
    cash = districts != nullptr && districts->IsInitted()
               ? CashForRating(Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(
                     Cfg::Lumora::FacilityDataType::Rating))
               : 0;
    if (Engine::UI::Text* amount = starCashCount.Get())
        amount->SetText(std::to_string(cash));
    if (Engine::UI::Animator* anim = starCountAnim.Get())
    {
        anim->Owner().SetActive(true);
        anim->SetTrigger("Play");
    }
    // Without a foreground object the icons start from the button's own object.
    const glm::vec3 from = UiWorldPosition(starForeground.Get() != nullptr ? *starForeground.Get() : Owner());
    // The flight may outlive the button's object.
    FlyItems::Get().FlyFromWorldPos(FlyItemType::Cash, from, Icons,
                                    [button = Engine::Handle<StarCollectButton>(this)]
                                    {
                                        if (StarCollectButton* live = button.Get())
                                            live->OnCollectDone();
                                    });
}

void StarCollectButton::OnCollectDone()
{
    Corvane::RecordManager::Data().AddCash(cash);
    Corvane::AnalyticsUtil::OvyCashGet(cash, "star_collect");
}

} // namespace Lumora
