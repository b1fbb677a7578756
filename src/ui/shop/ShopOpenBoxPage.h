#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/lumora/ConfigEnums.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/FrameworkWidgets.h"
#include "framework/app/pages/UIBasePage.h"
#include "framework/app/record/RecordTypes.h"
#include "shop/BoxShow.h"

namespace Lumora
{

// The show of one movie won or granted: a box drops and shakes by the movie's quality, bursts
// into a card of that quality's colour, and the result pane shows the movie, new or one more
// piece. After a gacha box the again pane opens the same box once more; a bought movies pack
// shows one movie per close.
class ShopOpenBoxPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/ShopOpenBoxPage";
    using BoxMode = Lumora::BoxMode;
    using Stage = BoxShowTimeline::Stage;

    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Text> textName;
    Engine::Handle<Engine::UI::Text> textDesc;
    Engine::Handle<Engine::UI::Image> imageBg;
    Engine::Handle<Engine::UI::Image> imageIcon;
    Engine::Handle<Engine::UI::Image> imageQuality;
    Engine::Handle<Engine::UI::Image> imageElite;
    Engine::Handle<Engine::SceneObject> textAddOne;
    Engine::Handle<Engine::SceneObject> iconNew;
    Engine::Handle<Engine::SceneObject> uiPane;
    Engine::Handle<Engine::SceneObject> paneAgain;
    Engine::Handle<Engine::UI::Button> btnOkAgain;
    Engine::Handle<Engine::UI::Button> btnKey;
    Engine::Handle<Engine::UI::Text> textKeyCount;
    Engine::Handle<Engine::UI::Image> iconKey;
    Engine::Handle<Engine::UI::Button> btnFree;
    Engine::Handle<Engine::UI::Button> btnSkipAd;
    Engine::Handle<Engine::UI::Button> btnAd;
    Engine::Handle<Engine::SceneObject> hasAd;
    Engine::Handle<Engine::SceneObject> noAd;
    Engine::Handle<Engine::UI::Button> btnDiamond;
    Engine::Handle<Engine::UI::Text> textGemCount;
    std::vector<Engine::Handle<Engine::SceneObject>> boxModels;
    std::vector<Engine::Handle<Engine::UI::Animator>> boxAnims;
    std::vector<Engine::Handle<Engine::SceneObject>> psCards;
    std::vector<Engine::Handle<Engine::SceneObject>> psCardsShine;
    std::vector<float> timeAnimOpenBox{0.97f, 1.33f, 1.6f};
    float timeParticleCard = 1.6f;
    float timeStartDelay = 0.5f;
    Engine::Handle<Engine::UI::Animator> animUIIn;
    BoxMode mode = BoxMode::NormalBox;
    bool isAgain = false;
    std::int32_t boxIndex = 0;
    std::int32_t qualityIndex = 0;
    std::string animId = "shake1";
    std::vector<std::string> soundUIShow;
    float timeDropBox = 0.97f;
    BoxShowTimeline show;
    Engine::Handle<Corvane::UIRefresh> adUIRefresh;
    std::vector<Cfg::Lumora::GachaBoxType> boxTypeList{Cfg::Lumora::GachaBoxType::Normal, Cfg::Lumora::GachaBoxType::Rare,
                                                       Cfg::Lumora::GachaBoxType::SuperRare};

    // Opens the page (from UIConfig); none when it cannot open.
    static ShopOpenBoxPage* OpenPage();
    // Shows a movie its caller has already granted (a season-pass or sign-in reward, the shop
    // window), with the given box model; none when the page cannot open.
    static ShopOpenBoxPage* ShowGrantedMovie(std::int32_t movieId, BoxMode mode, std::int32_t boxModel);
    // Draws a gacha movie from box 0 to 2 (won and saved at once) and plays the show.
    bool OpenBox(std::int32_t index, bool isFree, bool again);
    void SetData(const Corvane::MovieRecordData& record);
    void SetMode(BoxMode value);
    void UpdateByMode();
    void PlayOpenBoxAnim(std::int32_t box);
    void UpdateAdBtn();
    int CurrentStage() const { return static_cast<int>(show.stage); }
    // The page's template lacks a box model, card or shine of the show.
    bool TemplateFaulty() const { return templateFaulty; }

    void OnKeyClicked();
    void OnFreeClicked();
    void OnAdClicked();
    void OnDiamondClicked();

    void OnClose() override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void EnterStage(BoxShowTimeline::Stage stage);
    void HideShowObjects();
    bool templateFaulty = false;
};

} // namespace Lumora
