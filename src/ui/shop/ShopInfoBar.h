#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "framework/core/pool/Pool.h"
#include "ui/widgets/TalwenNumberRoller.h"

namespace Lumora
{

// The shop's own cash and diamond counters: they roll toward the record's balance (retargeted
// every half second of real time), spark when bought currency lands, and show "+ amount" pop-ups
// from two pools.
class ShopInfoBar : public Engine::Component
{
public:
    static constexpr const char* CashPool = "ShopPopAddCash";
    static constexpr const char* DiamondPool = "ShopPopAddDiamond";

    Engine::Handle<Talwen::UI::TalwenNumberRoller> textCash;
    Engine::Handle<Talwen::UI::TalwenNumberRoller> textDiamond;
    Engine::Handle<Engine::SceneObject> psSparkDiamond;
    Engine::Handle<Engine::SceneObject> psSparkCash;
    std::string prefabAddCash = "Templates/UI/PopAddCash";
    std::string prefabAddDiamond = "Templates/UI/PopAddCash";
    Engine::Handle<Engine::SceneObject> container;
    Corvane::Pool* itemPoolCash = nullptr;
    Corvane::Pool* itemPoolDiamond = nullptr;
    float timer = 0.0f;

    // type 0 cash, any other diamonds.
    void ShowFlyInfo(int type, int num);
    void ShowFlyCashInfo(int num) { ShowFlyInfo(0, num); }
    void ShowFlyDiamondInfo(int num) { ShowFlyInfo(1, num); }
    void OnCashFlyDone();
    void OnDiamondFlyDone();
    Engine::SceneObject* GetCashSparkParticleTransform() const { return psSparkCash.Get(); }
    Engine::SceneObject* GetDiamondSparkParticleTransform() const { return psSparkDiamond.Get(); }
    // The rollers' targets from the record now.
    void RetargetCounters();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void InitItem();
};

} // namespace Lumora
