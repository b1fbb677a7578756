/*
 * Makes the UI toolkit, the page widgets and the animation-state hooks known by name, so that
 * templates can attach them and set the fields listed here. The call has to come before any
 * template that uses these names is instanced.
 */
#include "framework/app/pages/PageComponents.h"

#include "engine/ui/UiComponents.h"
#include "framework/app/pages/CorvaneButton.h"
#include "framework/app/pages/FrameworkWidgets.h"
#include "framework/app/pages/PopUpBgFader.h"
#include "framework/core/localization/Localize.h"
#include "framework/core/localization/SetLanguageDropdown.h"

namespace Corvane
{

void RegisterPageComponents()
{
    Engine::UI::RegisterComponents();
    // The interactable flag is a member of the Selectable base, bound here alongside the button's
    // own threshold.
    Engine::ComponentRegistry::Register<CorvaneButton>("CorvaneButton")
        .Field("interactable", &Engine::UI::Selectable::interactable)
        .Field("longPressThreshold", &CorvaneButton::longPressThreshold);
    Engine::ComponentRegistry::Register<UIRefresh>("UIRefresh")
        .Field("duration", &UIRefresh::duration)
        .Field("refreshing", &UIRefresh::refreshing);
    Engine::ComponentRegistry::Register<TalwenExpandImagePadding>("TalwenExpandImagePadding")
        .Field("left", &TalwenExpandImagePadding::left)
        .Field("bottom", &TalwenExpandImagePadding::bottom)
        .Field("right", &TalwenExpandImagePadding::right)
        .Field("top", &TalwenExpandImagePadding::top);
    Engine::ComponentRegistry::Register<AtlasManager>("AtlasManager").Field("spriteAtlas", &AtlasManager::spriteAtlas);
    Engine::ComponentRegistry::Register<PopUpBgFader>("PopUpBgFader");
    // The term of a label whose text a page formats with a value (UIManager::SetModelText).
    Engine::ComponentRegistry::Register<Localize>("Localize").Field("Term", &Localize::Term);
    // No page holds one yet; a template may put it on a dropdown.
    Engine::ComponentRegistry::Register<SetLanguageDropdown>("SetLanguageDropdown");
    // Each hook is registered as a factory that makes a new object per call. The open and close
    // triggers depend on this, since each object holds its own one-time callback;
    // UIPageAnimEventTrigger keeps its callback in a static member, so all its objects share one.
    Engine::UI::Animator::RegisterBehaviour("UIPageAnimEventTrigger", [] { return std::make_shared<UIPageAnimEventTrigger>(); });
    Engine::UI::Animator::RegisterBehaviour("UIPageOpenEventTrigger", [] { return std::make_shared<UIPageOpenEventTrigger>(); });
    Engine::UI::Animator::RegisterBehaviour("UIPageCloseEventTrigger", [] { return std::make_shared<UIPageCloseEventTrigger>(); });
}

} // namespace Corvane
