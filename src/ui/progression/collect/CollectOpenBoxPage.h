#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"
#include "framework/app/record/RecordTypes.h"

namespace Lumora
{

// The opening of an elite-manager box: a card effect, then the manager hired, new or one more
// piece, with the way to buy the next box at once. The show runs on real time, so it plays out
// while the game is paused too.
class CollectOpenBoxPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/CollectOpenBoxPage";
    enum Stage : int
    {
        Waiting = 0,
        CardPlaying = 2,
        ResultShown = 3,
    };

    Engine::Handle<Engine::UI::Text> textName;
    Engine::Handle<Engine::UI::Text> textDesc;
    Engine::Handle<Engine::UI::Text> textValue;
    Engine::Handle<Engine::UI::Image> imageIconBuff;
    Engine::Handle<Engine::UI::Image> imageBg;
    Engine::Handle<Engine::UI::Image> imageIcon;
    Engine::Handle<Engine::SceneObject> textAddOne;
    Engine::Handle<Engine::SceneObject> iconNew;
    Engine::Handle<Engine::SceneObject> uiPane;
    Engine::Handle<Engine::UI::Animator> animUIIn;
    Engine::Handle<Engine::UI::Button> btnOkAgain;
    Engine::Handle<Engine::UI::Button> btnDiamond;
    Engine::Handle<Engine::UI::Text> textGemCount;
    Engine::Handle<Engine::SceneObject> psCard;
    float timeParticleCard = 1.6f;
    float timeStartDelay = 0.5f;
    int stage = Waiting;
    float timer = 0.0f;

    // Opens the page (from UIConfig); none when it cannot open.
    static CollectOpenBoxPage* OpenPage();
    // Hires one manager (already paid for), shows it and starts the show.
    void OpenBox();
    void SetData(const Corvane::EliteManagerRecordData& recordData);
    void PlayOpenBoxAnim();
    void OnDiamondClicked();
    void OnClose() override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void PlayOpenParticle();
    void ShowUIPane();
};

} // namespace Lumora
