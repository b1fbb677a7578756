#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "framework/app/pages/UIBasePage.h"
#include "ui/progression/collect/CollectPageCollection.h"
#include "ui/progression/collect/CollectPageEliteManagers.h"
#include "ui/progression/collect/CollectPageMovies.h"

namespace Lumora
{

// The collection screen with its three tabs: the movies, the elite managers and the collections.
// It opens on the movies tab; the status bar stays above it without its buttons.
class CollectPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/CollectPage";
    enum Mode : int
    {
        Movies = 0,
        EliteManagers = 1,
        Collections = 2,
    };

    Engine::Handle<Engine::UI::Button> btnClose;
    Engine::Handle<Engine::UI::Button> btnMovies;
    Engine::Handle<Engine::UI::Button> btnEliteManagers;
    Engine::Handle<Engine::UI::Button> btnCollection;
    Engine::Handle<Engine::SceneObject> paneMovies;
    Engine::Handle<Engine::SceneObject> paneEliteManagers;
    Engine::Handle<Engine::SceneObject> paneCollection;
    Engine::Handle<CollectPageMovies> pageMovies;
    Engine::Handle<CollectPageEliteManagers> pageEliteManagers;
    Engine::Handle<CollectPageCollection> pageCollection;
    std::vector<Engine::Handle<Engine::SceneObject>> paneLightTags;
    std::vector<Engine::Handle<Engine::SceneObject>> paneDarkTags;
    int mode = -1;

    void OnOpen() override;
    void OnClose() override;
    void OnBtnClicked(int index);
    void ChangeMode(int newMode);

protected:
    void OnCreate() override;

private:
    std::vector<Engine::Handle<Engine::SceneObject>> Panes() const;
};

} // namespace Lumora
