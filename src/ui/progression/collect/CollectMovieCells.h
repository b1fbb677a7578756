#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/progression/collect/CollectMovieRows.h"

namespace Lumora
{

// One movie of the movie tab: its poster, lit when owned and greyed under a lock when not; a tap
// opens its detail.
class CollectMovieInfoItem : public Engine::Component
{
public:
    Engine::Handle<Engine::UI::Image> imageBg;
    Engine::Handle<Engine::UI::Image> imageIcon;
    Engine::Handle<Engine::UI::Text> textName;
    Engine::Handle<Engine::SceneObject> paneLock;
    Engine::Handle<Engine::UI::Button> btnOk;
    std::vector<std::string> spriteBg; // C, B, A, S
    std::int32_t movieId = 0;

    void SetData(std::int32_t id);
    void OnOk();

protected:
    void OnCreate() override;
};

// A row of the movie tab; each kind refreshes by filling itself again.
class CollectMovieCellItem : public Engine::UI::RecyclingCellView
{
public:
    CollectMovieData data;

    virtual void SetData(const CollectMovieData& row) { data = row; }
    void RefreshCellView() override { SetData(data); }
};

class CollectMovieHeadCellItem : public CollectMovieCellItem
{
public:
    Engine::Handle<Engine::UI::Image> imageBg;
    Engine::Handle<Engine::UI::Text> textTitle;
    Engine::Handle<Engine::UI::Text> textCount;
    std::vector<std::string> spriteBg; // C, B, A, S

    void SetData(const CollectMovieData& row) override;
    // The movies of each quality in the table, counted once for the run.
    static int TotalCount(MovieQualityType quality);
};

class CollectMovieGroupCellItem : public CollectMovieCellItem
{
public:
    std::vector<Engine::Handle<CollectMovieInfoItem>> items;
    int groupId = -1;

    void SetData(const CollectMovieData& row) override;
};

class CollectMovieEndCellItem : public CollectMovieCellItem
{
};

} // namespace Lumora
