/*
 * Declares the daily sign-in tab, which keeps only the next day to claim as state of its own and
 * takes the rest from the player record. Opening the page and claiming both end in UpdateStates,
 * which redraws the tab.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "framework/app/pages/UIBasePage.h"
#include "ui/progression/signin/DailyRewardLook.h"

namespace Lumora
{

// The sign-in tab: the eight day cards, the next day framed and the days taken masked, and the
// claim of today's reward.
class SignInPageSignIn : public Corvane::UIBasePage
{
public:
    Engine::Handle<Engine::SceneObject> dotSignIn;
    Engine::Handle<Engine::UI::Button> btnGet;
    Engine::Handle<Engine::SceneObject> btnGetted;
    // In day order: the element at index 0 shows day 1.
    std::vector<Engine::Handle<Engine::SceneObject>> items;
    std::string spriteRewardDiamond;
    std::string spriteRewardCash;
    std::string spriteRewardKeyNormal;
    std::string spriteRewardKeyRare;
    std::string spriteRewardKeySuperRare;
    // Recomputed by UpdateStates from the record's total of signed days; FillCard frames this
    // day's card and masks the earlier ones.
    std::int32_t nextSignInDay = 1;

    void OnPageOpen() { UpdateStates(); }
    void UpdateStates();
    void OnGetClicked();
    void UpdateDot();

    static void Register();

protected:
    void OnCreate() override;

private:
    DailyRewardSprites Sprites() const
    {
        return {spriteRewardDiamond, spriteRewardCash, spriteRewardKeyNormal, spriteRewardKeyRare,
                spriteRewardKeySuperRare};
    }
    void FillCard(Engine::SceneObject& card, std::int32_t day, float profitPerDay);
};

} // namespace Lumora
