/*
 * Turns a world tap into an attempt to open the collection page. The tap handler passes straight
 * to the selection method, which checks the gate and the UI state first, then plays the click
 * sound and opens the page. The gate is static, so it can be asked without a building at hand.
 */
#include "world/collect/CollectSystemController.h"

#include "config/assets/AudioConfig.h"
#include "config/assets/GameConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/TableManager.h"
#include "framework/app/audio/AudioManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/app/pages/UIManager.h"
#include "simulation/DistrictsManager.h"

namespace Lumora
{

bool CollectSystemController::GateOpen()
{
    const GameConfig* config = GameConfig::Instance();
    const DistrictsManager* districts = DistrictsManager::Existing();
    // A missing config or a districts manager that is not initialised yet counts as closed, so the
    // rating is read only once there is data behind it.
    if (config == nullptr || !config->EnableCollect || districts == nullptr || !districts->IsInitted())
        return false;
    const float rating =
        Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(Cfg::Lumora::FacilityDataType::Rating);
    return rating >= static_cast<float>(config->rankForCollect);
}

void CollectSystemController::OnWorldTap(const Engine::WorldTap&) { OnSelected(true); }

bool CollectSystemController::OnSelected(bool)
{
    const Engine::UI::CanvasGroup* screen = Corvane::UIManager::CanvasGroup();
    // Without a canvas group the raycast test is skipped, so its absence does not refuse the tap.
    if (!GateOpen() || Corvane::UIManager::IsInputBlocked() || (screen != nullptr && !screen->blocksRaycasts))
        return false;
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->ClickBuilding, 1.0f, 1.0f);
    const UIConfig* pages = UIConfig::Instance();
    return pages != nullptr && Corvane::UIManager::Open(pages->CollectPage) != nullptr;
}

} // namespace Lumora
