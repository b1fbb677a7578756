/*
 * Opens, finds and closes pages by the last segment of their template path, keeping one live page
 * per name in a state record that is reset when the runtime changes. Init has to come before Open,
 * because it binds the root canvas that pages are created under. Open creates or reuses a page,
 * raises a pop-up above the earlier ones and then runs the page's OnOpen, which calls back here
 * for an input block and a background. The message boxes and the diamond check go through the same
 * Open.
 */
#include "framework/app/pages/UIManager.h"

#include <map>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "config/assets/LocTerms.h"
#include "config/assets/UIConfig.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/DebugInstructions.h"

namespace Corvane
{

namespace
{

constexpr std::string_view kNoDiamondsTitleSprite = "haoping_th_1";
constexpr int kShopDiamondTab = 8;

// Everything the manager keeps for one run; a new runtime starts afresh. The run is told by the
// runtime's serial, never its address: a new runtime may be allocated where the old one was.
struct State
{
    std::uint64_t runtimeSerial = 0;
    Engine::Handle<Engine::UI::Canvas> rootCanvas;
    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
    // Keyed by PageName. An entry outlives its page: the handle then yields null, and the next
    // Open stores a new page under the same name.
    std::map<std::string, Engine::Handle<UIBasePage>, std::less<>> pages;
    std::int64_t deltaSortingOrder = 1;
    std::vector<Engine::Handle<Engine::UI::CanvasGroup>> popUpBgs;
    int inputBlocks = 0;
};

// Kept apart from State, so services that were set survive a change of runtime.
PageServices& ServicesStorage()
{
    static PageServices services;
    return services;
}

// All access to the state goes through here, so the first call under a new runtime drops the
// pages, backgrounds and input blocks of the last one. The reset assigns in place, so references
// to the state stay valid. Serial 0 stands for having no runtime.
State& S()
{
    static State state;
    const Engine::Runtime* current = Engine::Runtime::Current();
    const std::uint64_t serial = current != nullptr ? current->Serial() : 0;
    if (state.runtimeSerial != serial)
    {
        state = State{};
        state.runtimeSerial = serial;
    }
    return state;
}

// Derives the root group's setting from the count alone, so it can be called at any time. Before
// Init there is no group and only the count is kept.
void ApplyInputBlock()
{
    if (auto* group = S().canvasGroup.Get())
        group->blocksRaycasts = S().inputBlocks == 0;
}

// A template set in the services wins over the config's, and the fixed path is the last resort.
// ShopPageTemplate follows the same order.
std::string CommonPopTemplate()
{
    if (!ServicesStorage().commonPopTemplate.empty())
        return ServicesStorage().commonPopTemplate;
    auto* config = Lumora::UIConfig::Instance();
    return config != nullptr && !config->CommonPop.empty() ? config->CommonPop : "Templates/UI/CommonPop";
}

std::string ShopPageTemplate()
{
    if (!ServicesStorage().shopPageTemplate.empty())
        return ServicesStorage().shopPageTemplate;
    auto* config = Lumora::UIConfig::Instance();
    return config != nullptr && !config->ShopPage.empty() ? config->ShopPage : "Templates/UI/ShopPage";
}

// Without a getDiamonds service the balance reads as zero, so any positive cost is too high.
std::int64_t Diamonds()
{
    auto& services = ServicesStorage();
    return services.getDiamonds ? services.getDiamonds() : 0;
}

Engine::UI::CanvasGroup* MakePopUpBg()
{
    Engine::UI::Canvas* root = S().rootCanvas.Get();
    if (root == nullptr)
        return nullptr;
    const Engine::Template* bgTemplate = Engine::Resources::LoadTemplate(ServicesStorage().popUpBgTemplate);
    if (bgTemplate == nullptr)
    {
        Engine::Log::Error("UIManager: no pop-up background template '{}'", ServicesStorage().popUpBgTemplate);
        return nullptr;
    }
    Engine::SceneObject* object = bgTemplate->CreateInstance(&root->Owner());
    if (object == nullptr)
        return nullptr;
    // The page sorts its background through this canvas, so one is added when the template has
    // none.
    if (object->GetComponent<Engine::UI::Canvas>() == nullptr)
        object->AddComponent<Engine::UI::Canvas>();
    auto* group = object->GetComponent<Engine::UI::CanvasGroup>();
    if (group == nullptr)
        group = object->AddComponent<Engine::UI::CanvasGroup>();
    object->SetLayer(Engine::Layers::UI);
    // Inactive means free in the pool, so a new background starts that way and GetPopUpBg
    // activates it on handing it out.
    object->SetActive(false);
    S().popUpBgs.emplace_back(group);
    return group;
}

// The root canvas and the manager share one object, so each press hides or shows all pages.
void DrawHideUiSection(DebugInstructionUi& ui)
{
    ui.Space(10);
    if (ui.Button("隐藏/显示UI"))
        if (Engine::UI::Canvas* root = S().rootCanvas.Get())
            root->Owner().SetActive(!root->Owner().ActiveSelf());
    ui.Space(10);
}

} // namespace

PageServices& UIManager::Services() { return ServicesStorage(); }

void UIManager::Init()
{
    State& s = S();
    auto* canvas = Owner().GetComponent<Engine::UI::Canvas>();
    if (canvas == nullptr)
    {
        Engine::Log::Error("UIManager: no canvas on '{}'", Owner().Name());
        return;
    }
    s.rootCanvas = canvas;
    auto* group = Owner().GetComponent<Engine::UI::CanvasGroup>();
    if (group == nullptr)
        group = Owner().AddComponent<Engine::UI::CanvasGroup>();
    s.canvasGroup = group;
    // Blocks may have been taken before the group was bound; this applies the current count to it.
    ApplyInputBlock();
    // A repeated Init destroys the earlier backgrounds before the pool is started again with one.
    for (const auto& bg : s.popUpBgs)
        if (auto* old = bg.Get())
            Engine::Destroy(&old->Owner());
    s.popUpBgs.clear();
    MakePopUpBg();
    if (BuildConfig::IsDebug())
        DebugInstructions::Add(DrawHideUiSection);
}

Engine::UI::Canvas* UIManager::RootCanvas() { return S().rootCanvas.Get(); }
Engine::UI::CanvasGroup* UIManager::CanvasGroup() { return S().canvasGroup.Get(); }
std::int64_t UIManager::DeltaSortingOrder() { return S().deltaSortingOrder; }

// "Templates/UI/ShopPage" gives "ShopPage", and a path without a slash is used whole. Templates in
// different folders that end in the same segment therefore share one page.
std::string UIManager::PageName(std::string_view pageTemplate)
{
    std::size_t slash = pageTemplate.find_last_of('/');
    return std::string(slash == std::string_view::npos ? pageTemplate : pageTemplate.substr(slash + 1));
}

UIBasePage* UIManager::GetPage(std::string_view pageTemplate)
{
    auto& pages = S().pages;
    auto it = pages.find(PageName(pageTemplate));
    return it == pages.end() ? nullptr : it->second.Get();
}

bool UIManager::IsOpened(std::string_view pageTemplate)
{
    UIBasePage* page = GetPage(pageTemplate);
    return page != nullptr && page->IsOpened();
}

void UIManager::RunOnPages(UIBasePage& page, bool hasChildPage, bool open)
{
    std::vector<UIBasePage*> targets;
    if (hasChildPage)
        page.Owner().GetComponentsInChildren<UIBasePage>(targets, true);
    else
        targets.push_back(&page);
    // One page's OnOpen or OnClose may destroy another in the list. Handles let the loop skip a
    // page that has gone, where raw pointers would dangle.
    std::vector<Engine::Handle<UIBasePage>> handles(targets.begin(), targets.end());
    for (const auto& handle : handles)
        if (UIBasePage* target = handle.Get())
            open ? target->OnOpen() : target->OnClose();
}

UIBasePage* UIManager::Open(std::string_view pageTemplate, bool hasChildPage)
{
    State& s = S();
    Engine::UI::Canvas* root = s.rootCanvas.Get();
    if (root == nullptr)
    {
        Engine::Log::Error("UIManager: cannot open '{}' before Init", pageTemplate);
        return nullptr;
    }
    std::string name = PageName(pageTemplate);
    UIBasePage* page = GetPage(pageTemplate);
    if (page == nullptr)
    {
        const Engine::Template* pageTemplateDoc = Engine::Resources::LoadTemplate(pageTemplate);
        if (pageTemplateDoc == nullptr)
        {
            Engine::Log::Error("UIManager: page '{}' cannot open: its template '{}' did not load", name, pageTemplate);
            return nullptr;
        }
        Engine::SceneObject* object = pageTemplateDoc->CreateInstance(&root->Owner());
        if (object == nullptr)
        {
            Engine::Log::Error("UIManager: page '{}' cannot open: its template '{}' did not build", name, pageTemplate);
            return nullptr;
        }
        page = object->GetComponent<UIBasePage>();
        if (page == nullptr)
        {
            Engine::Log::Error("UIManager: template '{}' has no page component on its root", pageTemplate);
            // Without this the instance would stay under the root canvas with no entry in pages to
            // reach it by.
            Engine::Destroy(object);
            return nullptr;
        }
        // OnOpen refuses a page without a canvas, and the pop-up branch below uses the canvas
        // without a null check.
        if (object->GetComponent<Engine::UI::Canvas>() == nullptr)
            object->AddComponent<Engine::UI::Canvas>();
        object->SetName(name);
        object->SetActive(true);
        object->SetLayer(Engine::Layers::UI);
        s.pages[name] = Engine::Handle<UIBasePage>(page);
    }
    Engine::SceneObject& object = page->Owner();
    if (page->IsPopUp)
    {
        auto* canvas = object.GetComponent<Engine::UI::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingLayerId = root->sortingLayerId;
        canvas->sortingLayerName = root->sortingLayerName;
        // Each opening takes a new step, also for a page that already exists, so the latest pop-up
        // is on top. Counting from 1, the first gets root + 3 and the second root + 5, which
        // leaves root + 2 and root + 4 for their backgrounds.
        s.deltaSortingOrder += 2;
        canvas->sortingOrder = root->sortingOrder + s.deltaSortingOrder;
    }
    // Has to precede OnOpen, which places the background relative to this page's sibling index.
    object.SetAsLastSibling();
    object.SetActive(true);
    // OnOpen may destroy the page; the handle then gives the caller null instead of a dangling
    // pointer.
    Engine::Handle<UIBasePage> handle(page);
    RunOnPages(*page, hasChildPage, true);
    return handle.Get();
}

void UIManager::Close(std::string_view pageTemplate, bool hasChildPage)
{
    if (UIBasePage* page = GetPage(pageTemplate))
        RunOnPages(*page, hasChildPage, false);
}

Engine::UI::CanvasGroup* UIManager::GetPopUpBg()
{
    State& s = S();
    // Destroyed backgrounds go first, because the loop below dereferences each handle unchecked.
    std::erase_if(s.popUpBgs, [](const auto& h) { return h.IsGone(); });
    Engine::UI::CanvasGroup* bg = nullptr;
    for (const auto& handle : s.popUpBgs)
        if (!handle->Owner().ActiveSelf())
        {
            bg = handle.Get();
            break;
        }
    // With all backgrounds in use the pool grows by one, so three pop-ups open together end up
    // with three. It can still be null when there is no root canvas or the template fails.
    if (bg == nullptr)
        bg = MakePopUpBg();
    // Activation marks the background as taken, so the next pop-up gets a different one. The page
    // frees it again in ReleaseBackground.
    if (bg != nullptr)
        bg->Owner().SetActive(true);
    return bg;
}

float UIManager::GetUIScaleFactor()
{
    Engine::UI::Canvas* root = RootCanvas();
    return root != nullptr ? root->ScaleFactor() : 1.0f;
}

glm::vec2 UIManager::ScreenSize() { return Engine::UI::UISystem::ScreenSize(); }

bool UIManager::IsHitUI()
{
    Engine::UI::Canvas* root = RootCanvas();
    Engine::UI::PointerEventData* pointer = Engine::UI::EventSystem::Pointer(0);
    if (root == nullptr || pointer == nullptr)
        return false;
    // Only objects below the root canvas count; hits on anything else are passed over.
    for (const auto& hit : Engine::UI::EventSystem::RaycastAll(pointer->position))
        if (Engine::SceneObject* object = hit.object.Get(); object != nullptr && object->IsDescendantOf(&root->Owner()))
            return true;
    return false;
}

void UIManager::AddInputBlock()
{
    ++S().inputBlocks;
    ApplyInputBlock();
}

void UIManager::RemoveInputBlock()
{
    State& s = S();
    // A surplus release is ignored. At -1, the next block would bring the count to 0 and leave
    // input on while a page animates.
    if (s.inputBlocks > 0)
        --s.inputBlocks;
    ApplyInputBlock();
}

int UIManager::InputBlockCount() { return S().inputBlocks; }

void UIManager::CommonPop(const std::string& desc, const std::string& strBtnOk, const std::string& strBtnCancel,
                          IMessageBox::ResultAction resultAction, const std::string& title, const std::string& titleSprite)
{
    // The text is filled in after Open returns, so the page's OnOpen has already run by then. If
    // the template does not open, or its page is not an IMessageBox, the call ends here and
    // resultAction is not run. The two variants below behave alike.
    if (auto* box = Open<IMessageBox>(CommonPopTemplate()))
        box->OnCommonPop(desc, strBtnOk, strBtnCancel, std::move(resultAction), title, titleSprite);
}

void UIManager::CommonPopSingle(const std::string& desc, IMessageBox::ResultAction resultAction, const std::string& title,
                                const std::string& titleSprite)
{
    if (auto* box = Open<IMessageBox>(CommonPopTemplate()))
        box->OnCommonPopSingle(desc, Lumora::LocTerms::Common_Button_Confirm(), "", std::move(resultAction), title, titleSprite);
}

void UIManager::CommonPopIcon(const std::string& iconSprite, const std::string& desc, const std::string& strBtnOk,
                              const std::string& strBtnCancel, IMessageBox::ResultAction resultAction,
                              const std::string& title, const std::string& titleSprite)
{
    if (auto* box = Open<IMessageBox>(CommonPopTemplate()))
        box->OnCommonPopIcon(iconSprite, desc, strBtnOk, strBtnCancel, std::move(resultAction), title, titleSprite);
}

bool UIManager::CheckDiamondEnough(std::int32_t cost)
{
    // An exact balance is enough: 300 held covers a cost of 300. Nothing is spent here; that is
    // left to ConfirmDiamondUse.
    if (Diamonds() >= cost)
        return true;
    CommonPopSingle(
        Lumora::LocTerms::Common_Tips_NoDiamonds(),
        [](bool ok) {
            // The callback captures nothing, so the box can keep it beyond this call. Only a
            // positive answer leads to the shop.
            if (!ok)
                return;
            if (auto* shop = Open<IShopPage>(ShopPageTemplate(), true))
                shop->SetChildPos(kShopDiamondTab);
            if (ServicesStorage().onShopEnter)
                ServicesStorage().onShopEnter("diamond_lack");
        },
        "", std::string(kNoDiamondsTitleSprite));
    // The result is false whatever the player answers in the box, so a caller has to check again
    // after a purchase.
    return false;
}

bool UIManager::ConfirmDiamondUse(std::int32_t cost, const std::function<void()>& confirmCallback)
{
    // The balance is read afresh, since it may have changed after an earlier CheckDiamondEnough.
    // Holding 500 at a cost of 120 stores 380.
    std::int64_t held = Diamonds();
    if (held < cost)
    {
        Engine::Log::Warning("UIManager: {} diamonds needed, {} held; nothing spent", cost, held);
        return false;
    }
    if (ServicesStorage().setDiamonds)
        ServicesStorage().setDiamonds(held - cost);
    // Runs after the new balance is stored, so a callback that reads the diamonds sees what is
    // left.
    if (confirmCallback)
        confirmCallback();
    return true;
}

std::string UIManager::MessageBoxTemplate() { return CommonPopTemplate(); }

void UIManager::ChangeYellowButtonTextColorInteractable(Engine::UI::Selectable& button, bool interactable)
{
    ChangeColouredButton(button, interactable, true);
}

void UIManager::ChangeGreenButtonTextColorInteractable(Engine::UI::Selectable& button, bool interactable)
{
    ChangeColouredButton(button, interactable, false);
}

// Yellow and green differ only in the enabled sprite and text colour; both share one disabled
// look. Without a config the button is left entirely unchanged, its interactable flag included.
void UIManager::ChangeColouredButton(Engine::UI::Selectable& button, bool interactable, bool yellow)
{
    auto* config = Lumora::UIConfig::Instance();
    if (config == nullptr)
    {
        Engine::Log::Warning("UIManager: no UIConfig for the button looks");
        return;
    }
    // A button without an image still gets its flag and label colours below.
    if (auto* image = button.GetComponent<Engine::UI::Image>())
        image->SetSprite(interactable ? (yellow ? config->btnImageEnableYellow : config->btnImageEnableGreen)
                                      : config->btnImageDisable);
    ChangeButtonTextColorInteractable(button, interactable, yellow ? config->textShopEnableColor : config->textEnableColor,
                                      config->textShopDisableColor);
}

void UIManager::ChangeButtonTextColorInteractable(Engine::UI::Selectable& button, bool interactable,
                                                  const Engine::Color& enabledColor, const Engine::Color& disabledColor)
{
    if (button.interactable != interactable)
        button.interactable = interactable;
    // Every label found gets the same colour, so one that should differ has to be set again after
    // this call.
    std::vector<Engine::UI::Text*> labels;
    button.Owner().GetComponentsInChildren<Engine::UI::Text>(labels, true);
    for (Engine::UI::Text* label : labels)
        label->color = interactable ? enabledColor : disabledColor;
}

} // namespace Corvane
