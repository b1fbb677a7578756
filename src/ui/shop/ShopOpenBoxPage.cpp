/*
 * Fills the page with a won or granted movie and plays the timed box show. OpenBox draws the
 * movie, saves it, then runs SetData, UpdateByMode and PlayOpenBoxAnim in turn; ShowGrantedMovie
 * runs the same three steps without a draw. SetData must come before the animation because it
 * picks the quality index, shake and drop time that the show uses. OnFrame advances the timeline
 * and EnterStage acts on the stage it reports. The again buttons call OpenBox once more on the
 * same page, and OnClose either steps to the next movie of a pack or closes.
 */
#include "ui/shop/ShopOpenBoxPage.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/assets/AudioConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/Messenger.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "services/AdMgr.h"
#include "shop/GachaBoxes.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "simulation/services/TutorialService.h"
#include "ui/shop/ShopVideoButton.h"
#include "ui/shop/offers/MoviesPackPage.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
constexpr std::size_t BoxCount = 3;
constexpr std::size_t QualityCount = 4;

void Show(const Engine::Handle<Engine::SceneObject>& object, bool shown)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(shown);
}

template <typename T>
void ShowOwner(const Engine::Handle<T>& component, bool shown)
{
    if (T* target = component.Get())
        target->Owner().SetActive(shown);
}

// The clip is passed as a member pointer and read only once a config is found; without one the
// call stays silent.
void PlayAudio(std::string AudioConfig::*clip)
{
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->*clip);
}

void PlayEffect(Engine::SceneObject& effect)
{
    effect.SetActive(true);
    std::vector<Engine::Component*> components;
    effect.GetComponents<Engine::Component>(components);
    for (Engine::Component* component : components)
        if (auto* emitter = dynamic_cast<Engine::ParticleEmitter*>(component))
            emitter->Play();
}

void SetSprite(const Engine::Handle<Engine::UI::Image>& image, const std::string& sprite)
{
    if (Engine::UI::Image* target = image.Get())
        target->SetSprite(sprite);
}

void SetLabel(const Engine::Handle<Engine::UI::Text>& label, std::string text)
{
    if (Engine::UI::Text* target = label.Get())
        target->SetText(std::move(text));
}

// The icon of the district that holds the movie's elite screening room.
std::string EliteRoomIcon(std::int32_t eliteRoomIndex)
{
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    // The index counts from 1 and is used unshifted, so 0 and other values out of range give an
    // empty icon name.
    if (rooms == nullptr || eliteRoomIndex < 1 || eliteRoomIndex > ScreeningRoomsManager::RoomCount)
        return {};
    const std::int32_t roomId = rooms->ScreeningRoomInfos[static_cast<std::size_t>(eliteRoomIndex)].ScreeningRoomId;
    for (const auto* district : Cfg::Lumora::TableManager::TbDistricts().DataList())
        if (std::find(district->FacilityIds.begin(), district->FacilityIds.end(), roomId) != district->FacilityIds.end())
            return district->IconName;
    return {};
}
} // namespace

void ShopOpenBoxPage::OnCreate()
{
    for (const auto& button : {closeBtn, btnOkAgain})
        if (Engine::UI::Button* target = button.Get())
            target->onClick.AddListener([this] { OnClose(); });
    if (Engine::UI::Button* target = btnKey.Get())
        target->onClick.AddListener([this] { OnKeyClicked(); });
    if (Engine::UI::Button* target = btnFree.Get())
        target->onClick.AddListener([this] { OnFreeClicked(); });
    for (const auto& button : {btnSkipAd, btnAd})
        if (Engine::UI::Button* target = button.Get())
            target->onClick.AddListener([this] { OnAdClicked(); });
    if (Engine::UI::Button* target = btnDiamond.Get())
        target->onClick.AddListener([this] { OnDiamondClicked(); });
    adUIRefresh = AttachVideoRefresh(btnAd.Get(), [this] { UpdateAdBtn(); });
    for (const auto& card : psCards)
        Show(card, false);
    for (std::size_t i = 0; i < psCardsShine.size(); ++i)
        Show(psCardsShine[i], static_cast<std::int32_t>(i) == qualityIndex);
    // The order follows the quality index, so index 3 plays VantleLegend; without a config the
    // names are empty but the list keeps its size.
    if (const AudioConfig* audio = AudioConfig::Instance())
        soundUIShow = {audio->VantleNormal, audio->VantleRare, audio->VantleEpic, audio->VantleLegend};
    else
        soundUIShow.assign(QualityCount, std::string());
    // Every show needs a box per box kind and a card and a shine per quality; a template without
    // them would index past its lists, so it shows nothing.
    templateFaulty = boxModels.size() != BoxCount || boxAnims.size() != BoxCount || psCards.size() != QualityCount ||
                     psCardsShine.size() != QualityCount || timeAnimOpenBox.size() < 3;
    if (templateFaulty)
        Engine::Log::Error("ShopOpenBoxPage: the template needs 3 box models with animators, 4 cards, 4 shines and 3 "
                           "drop times; it has {}, {}, {}, {} and {}",
                           boxModels.size(), boxAnims.size(), psCards.size(), psCardsShine.size(),
                           timeAnimOpenBox.size());
}

ShopOpenBoxPage* ShopOpenBoxPage::OpenPage()
{
    const UIConfig* pages = UIConfig::Instance();
    return Corvane::UIManager::Open<ShopOpenBoxPage>(
        pages != nullptr && !pages->ShopOpenBoxPage.empty() ? pages->ShopOpenBoxPage : Template);
}

// Without a movies manager no page is opened at all. On a faulty template the texts are still
// filled and the page is returned, but no show starts.
ShopOpenBoxPage* ShopOpenBoxPage::ShowGrantedMovie(std::int32_t movieId, BoxMode mode, std::int32_t boxModel)
{
    MoviesManager* movies = MoviesManager::Instance();
    if (movies == nullptr)
        return nullptr;
    ShopOpenBoxPage* page = OpenPage();
    if (page == nullptr)
        return nullptr;
    page->SetData(movies->GetMovieRecordData(movieId));
    page->SetMode(mode);
    page->PlayOpenBoxAnim(boxModel);
    return page;
}

// The index and the template are checked before GainMovieInBox, so a refused box wins no movie.
// False means a bad index, a faulty template or no movie drawn. No key is taken here; OnKeyClicked
// does that before calling.
bool ShopOpenBoxPage::OpenBox(std::int32_t index, bool isFree, bool again)
{
    Engine::Log::Info(" Shop OpenBox :{}", index);
    if (index < 0 || static_cast<std::size_t>(index) >= BoxCount || static_cast<std::size_t>(index) >= boxTypeList.size())
    {
        Engine::Log::Error("ShopOpenBoxPage: no box {} to open; boxes are 0 to 2", index);
        return false;
    }
    if (templateFaulty)
    {
        Engine::Log::Error("ShopOpenBoxPage: box {} not opened, the page's template is incomplete", index);
        return false;
    }
    MoviesManager* movies = MoviesManager::Instance();
    Corvane::MovieRecordData* won = movies != nullptr ? movies->GainMovieInBox(static_cast<std::int32_t>(boxTypeList[static_cast<std::size_t>(index)])) : nullptr;
    if (won == nullptr)
    {
        Engine::Log::Error("ShopOpenBoxPage: box {} found no movie", index);
        return false;
    }
    // Both are set ahead of their readers: UpdateByMode lays the buttons out by mode, and
    // PlayOpenBoxAnim uses isAgain up.
    isAgain = again;
    mode = ModeOfOpening(index, isFree);
    SetData(*won);
    // Saving comes before the show begins, so the win does not depend on the animation being
    // watched to its end.
    if (Corvane::RecordManager* manager = Corvane::RecordManager::Existing())
        manager->Save();
    UpdateByMode();
    PlayOpenBoxAnim(index);
    Corvane::AnalyticsUtil::OpenBox(index);
    Corvane::AnalyticsUtil::OvyMovieGet(1);
    return true;
}

// Fills the result pane and chooses the show's parameters without starting it; PlayOpenBoxAnim has
// to follow for them to take effect.
void ShopOpenBoxPage::SetData(const Corvane::MovieRecordData& record)
{
    const auto& movie = Cfg::Lumora::TableManager::TbMovies().GetById(record.MovieId);
    const auto& quality = Cfg::Lumora::TableManager::TbMovieQualities().GetById(movie.QualityId);
    Show(textAddOne, !record.IsNew);
    Show(iconNew, record.IsNew);
    SetLabel(textName, Corvane::Loc::GetText(movie.IdtName));
    SetLabel(textDesc, Corvane::Loc::GetText(movie.IdtDesc));
    SetSprite(imageIcon, movie.PreviewIconName);
    SetSprite(imageQuality, quality.LetterIcon);
    SetSprite(imageBg, quality.BgIcon);
    SetSprite(imageElite, EliteRoomIcon(record.EliteRoomIndex));
    // A quality that has no index falls back to 0, the first card and shine.
    qualityIndex = QualityIndexOf(movie.QualityId).value_or(0);
    for (std::size_t i = 0; i < psCardsShine.size(); ++i)
        Show(psCardsShine[i], static_cast<std::int32_t>(i) == qualityIndex);
    animId = ShakeStateOf(qualityIndex);
    // Three drop times serve four qualities, so the top two share the last: with the default list
    // index 1 gives 1.33 seconds, while indices 2 and 3 both give 1.6.
    const std::size_t drop = static_cast<std::size_t>(std::min(qualityIndex, 2));
    timeDropBox = drop < timeAnimOpenBox.size() ? timeAnimOpenBox[drop] : 1.6f;
}

void ShopOpenBoxPage::SetMode(BoxMode value)
{
    mode = value;
    UpdateByMode();
}

// Leaves either the close button alone, for a granted movie or a pack, or the again pane with at
// most one of its five opening buttons. All are hidden first, so the button of the previous
// opening cannot linger.
void ShopOpenBoxPage::UpdateByMode()
{
    Show(paneAgain, false);
    ShowOwner(closeBtn, false);
    if (mode == BoxMode::MoviePack || mode == BoxMode::Movie)
    {
        ShowOwner(closeBtn, true);
        return;
    }
    Show(paneAgain, true);
    for (const auto& button : {btnKey, btnFree, btnSkipAd, btnDiamond, btnAd})
        ShowOwner(button, false);
    if (Corvane::UIRefresh* refresh = adUIRefresh.Get())
        refresh->SetRefreshing(false);
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    const std::int32_t index = BoxIndexOfMode(mode);
    // The offer is read afresh on each call, since the key count and the choice of button come
    // from it and the last opening may have changed them. With no offer the pane stays up with all
    // five buttons hidden.
    const std::optional<GachaBoxOffer> offer = OfferOfBox(record, index);
    if (!offer)
        return;
    SetLabel(textGemCount, fmt::format("{}", offer->cost));
    SetLabel(textKeyCount, fmt::format("{}", offer->keys));
    // Sprite names count from 1, so box 0 uses key1.
    SetSprite(iconKey, fmt::format("key{0}", index + 1));
    const AgainState state{offer->keys, record.IsFreeBoxReady(), record.GetFreeBoxCount(), record.isNoAds};
    switch (ChooseAgainButton(mode, state))
    {
    case AgainButton::Key:
        ShowOwner(btnKey, true);
        break;
    case AgainButton::Free:
        ShowOwner(btnFree, true);
        break;
    case AgainButton::Video:
        ShowOwner(btnAd, true);
        // Refreshing was stopped above and resumes only in this case, while the video button is
        // up.
        if (Corvane::UIRefresh* refresh = adUIRefresh.Get())
            refresh->SetRefreshing(true);
        UpdateAdBtn();
        break;
    case AgainButton::SkipVideo:
        ShowOwner(btnSkipAd, true);
        break;
    case AgainButton::Diamond:
        if (Engine::UI::Button* button = btnDiamond.Get())
        {
            button->Owner().SetActive(true);
            // The button is shown even when the box cannot be afforded; the balance only decides
            // how it looks, and OnDiamondClicked checks it again.
            Corvane::UIManager::ChangeYellowButtonTextColorInteractable(*button, record.Diamond() >= offer->cost);
        }
        break;
    case AgainButton::CloseOnly:
        break;
    }
}

void ShopOpenBoxPage::UpdateAdBtn()
{
    ShowVideoAvailability(btnAd.Get(), VideoSceneId::freeBoxAgain, hasAd.Get(), noAd.Get());
}

void ShopOpenBoxPage::HideShowObjects()
{
    Show(uiPane, false);
    for (const auto& model : boxModels)
        Show(model, false);
    for (const auto& card : psCards)
        Show(card, false);
}

void ShopOpenBoxPage::PlayOpenBoxAnim(std::int32_t box)
{
    if (templateFaulty || box < 0 || static_cast<std::size_t>(box) >= BoxCount)
    {
        Engine::Log::Error("ShopOpenBoxPage: no box model {} to show", box);
        return;
    }
    boxIndex = box;
    // A repeat opening starts on a page that still shows the last result, so the pane, boxes and
    // cards are cleared first.
    HideShowObjects();
    // The timeline holds its own copies, so a drop time changed by a later SetData has no effect
    // until this method runs again.
    show.timeStartDelay = timeStartDelay;
    show.timeDropBox = timeDropBox;
    show.timeParticleCard = timeParticleCard;
    show.Start(isAgain);
    // A repeat opening skips the drop: the card effect is entered here, within the same call,
    // instead of from OnFrame. The flag is cleared so that a pack movie or granted movie shown
    // next drops its box again.
    if (isAgain)
    {
        isAgain = false;
        EnterStage(Stage::CardEffect);
    }
}

// Indexes the template's lists unchecked, so PlayOpenBoxAnim and OnFrame must turn a faulty
// template away before calling it.
void ShopOpenBoxPage::EnterStage(BoxShowTimeline::Stage stage)
{
    const auto box = static_cast<std::size_t>(boxIndex);
    const auto quality = static_cast<std::size_t>(qualityIndex);
    switch (stage)
    {
    case Stage::Dropping:
        PlayAudio(&AudioConfig::BoxDrop);
        Show(boxModels[box], true);
        if (Engine::UI::Animator* anim = boxAnims[box].Get())
            anim->Play(animId, 0.0f);
        break;
    case Stage::CardEffect:
        PlayAudio(&AudioConfig::BoxOpen);
        Show(boxModels[box], false);
        if (Engine::SceneObject* card = psCards[quality].Get())
            PlayEffect(*card);
        break;
    case Stage::Result:
        Show(psCards[quality], false);
        Show(uiPane, true);
        if (Engine::UI::Animator* anim = animUIIn.Get())
            anim->Play("openBoxUIIn", 0.0f);
        // The sound list is not part of the template check, so its size is tested here.
        if (quality < soundUIShow.size())
            Corvane::AudioManager::PlaySound(soundUIShow[quality]);
        break;
    case Stage::Waiting:
        break;
    }
}

void ShopOpenBoxPage::OnFrame()
{
    if (templateFaulty)
        return;
    // Unscaled time lets the show run while the time scale is zero. Advance gives a stage only
    // when one is entered, so its sounds and effects are not restarted on every frame.
    if (const std::optional<BoxShowTimeline::Stage> entered = show.Advance(Engine::Time::UnscaledDeltaTime()))
        EnterStage(*entered);
}

void ShopOpenBoxPage::OnKeyClicked()
{
    Talwen::UI::PlayClickSound();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const std::optional<GachaBoxOffer> offer = OfferOfBox(record, BoxIndexOfMode(mode));
    // A click does nothing when the box has no offer or the offer does not use a key.
    if (!offer || !offer->UsesKey())
        return;
    // The key is taken before OpenBox because that call saves the record and rebuilds the again
    // pane from it: with 2 keys, the pane then shows 1.
    record.AddKeyCount(offer->keyType, -1);
    OpenBox(offer->boxIndex, false, true);
}

void ShopOpenBoxPage::OnFreeClicked()
{
    Talwen::UI::PlayClickSound();
    // The mode left by the last opening decides whether this one counts as free too; from any
    // other mode box 0 is opened as not free.
    if (TakeFreeBox(Corvane::RecordManager::Data()))
        OpenBox(0, mode == BoxMode::NormalFreeBox, true);
}

void ShopOpenBoxPage::OnAdClicked()
{
    // The callback captures only the page, so mode is read when it runs, not when the button is
    // clicked.
    WatchVideoForFreeBox(*this, VideoSceneId::freeBoxAgain,
                         [this] { OpenBox(0, mode == BoxMode::NormalFreeBox, true); });
}

void ShopOpenBoxPage::OnDiamondClicked()
{
    Talwen::UI::PlayClickSound();
    const std::optional<GachaBoxOffer> offer = OfferOfBox(Corvane::RecordManager::Data(), BoxIndexOfMode(mode));
    if (!offer || Corvane::RecordManager::Data().Diamond() < offer->cost)
        return;
    // Plain copies go into the callback because the offer ends with this method, while the
    // confirmation may come later. The box and price shown to the player therefore stay the ones
    // that are opened and reported.
    const std::int32_t index = offer->boxIndex;
    const std::int32_t cost = offer->cost;
    Corvane::UIManager::ConfirmDiamondUse(cost, [this, index, cost] {
        Corvane::AnalyticsUtil::OnDiamondGachaBox(index);
        Corvane::AnalyticsUtil::OvyDiamondUse(cost, fmt::format("open_shop_box{0}", index + 1));
        OpenBox(index, false, true);
    });
}

// Also serves as the next step of a movies pack: while movies remain, it shows one and returns
// before the base OnClose, so the page stays open. Callers cannot assume the page is closed
// afterwards.
void ShopOpenBoxPage::OnClose()
{
    Talwen::UI::PlayClickSound();
    Corvane::AnalyticsUtil::ResetPageAdShowCount(VideoSceneId::freeBoxAgain);
    MoviesManager* movies = MoviesManager::Instance();
    // An index of -1 stands for no pack being shown.
    const bool packShowing = movies != nullptr && movies->MoviesPackGetIndex != -1;
    if (packShowing)
    {
        if (std::optional<Corvane::MovieRecordData> next = StepMoviesPack(movies->MoviesPackGetIndex, movies->MoviesPackDataList))
        {
            SetData(*next);
            // The repeat flag is already cleared by now, so each further pack movie plays the
            // whole show, drop included, with box model 0.
            PlayOpenBoxAnim(0);
            Corvane::AnalyticsUtil::OvyMovieGet(1);
            return;
        }
        Corvane::Messenger::Broadcast("OnShopBoxOpen");
        UIBasePage::OnClose();
        return;
    }
    Corvane::Messenger::Broadcast("OnShopBoxOpen");
    UIBasePage::OnClose();
    const UIConfig* pages = UIConfig::Instance();
    // The page is closed before the pack offer opens, and only a close outside a pack gets this
    // far.
    if (pages != nullptr && MoviesPackPage::ShouldOfferAfterBoxShow())
        Corvane::UIManager::Open(pages->MoviesPackPage);
}

} // namespace Lumora
