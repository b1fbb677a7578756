/*
 * Keeps a construction countdown label up to date. Init ties it to a facility and its district
 * record and shows it; OnFrame then paces Refresh, which rewrites the text and the bar or hides
 * the label. The time left comes from the wall clock, while the pacing uses frame time.
 */
#include "world/labels/BuildingCountDownItem.h"

#include <cmath>

#include "engine/core/WallClock.h"
#include "engine/schedule/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordTypes.h"
#include "simulation/DistrictController.h"
#include "simulation/SafeNumbers.h"

namespace Lumora
{

void BuildingCountDownItem::OnCreate()
{
    // The progress is shown through the fill amount, so the image has to be in Filled mode.
    if (fillImage != nullptr)
        fillImage->type = Engine::UI::Image::Type::Filled;
}

void BuildingCountDownItem::Init(FacilityController& facility)
{
    facilityController = &facility;
    const DistrictController* district = facility.DistrictController();
    // Without a district the record stays null: the text starts from 0 seconds and the first
    // Refresh hides the label.
    districtRecordData = district != nullptr ? district->DistrictRecordData() : nullptr;
    lastCheckTime = 0.0f;
    if (fillImage != nullptr)
        fillImage->SetFillAmount(0.0f);
    if (countDownText != nullptr)
        countDownText->SetText(Corvane::UIManager::GetCDStringRemoveZero(RemainingSeconds()));
    worldPosition = facility.WorldUIPosition().Position();
    Show();
}

std::int32_t BuildingCountDownItem::RemainingSeconds() const
{
    if (districtRecordData == nullptr)
        return 0;
    const double seconds = (districtRecordData->BuildCompleteTime - Engine::WallClock::Now()).TotalSeconds();
    return TruncateToInt(seconds);
}

void BuildingCountDownItem::OnFrame()
{
    lastCheckTime += Engine::Time::DeltaTime();
    if (lastCheckTime <= CheckInterval)
        return;
    // Starts again from zero and drops the overshoot: with frames of 0.25 s it refreshes at 0.5,
    // not at 0.3.
    lastCheckTime = 0.0f;
    Refresh();
}

void BuildingCountDownItem::Refresh()
{
    if (districtRecordData == nullptr || Engine::WallClock::Now() > districtRecordData->BuildCompleteTime)
    {
        Hide();
        return;
    }
    const std::int32_t remaining = RemainingSeconds();
    if (countDownText != nullptr)
        countDownText->SetText(Corvane::UIManager::GetCDStringRemoveZero(remaining));
    if (fillImage == nullptr)
        return;
    const FacilityController* facility = facilityController.Get();
    // With a total of 200 and 50 seconds remaining the bar stands at 0.75. A facility that is gone
    // gives a total of 0 and so a full bar.
    const float total = facility != nullptr ? static_cast<float>(facility->Levels().UpCostTime()) : 0.0f;
    // A build of no length (a table slip) is as good as done: a full bar, never a division by 0.
    fillImage->SetFillAmount(total > 0.0f ? (total - static_cast<float>(remaining)) / total : 1.0f);
}

} // namespace Lumora
