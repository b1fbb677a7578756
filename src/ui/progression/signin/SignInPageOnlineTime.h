#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "config/lumora/DailyRewardRows.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIBasePage.h"
#include "ui/progression/signin/DailyRewardLook.h"

namespace Lumora
{

// The online-time tab: the rows for today's time played (ready ones first), the bar with a mark
// per row, and the countdowns to the next reward and to midnight, redrawn every half second of
// real time.
class SignInPageOnlineTime : public Corvane::UIBasePage, public Engine::UI::IRecyclingListDataSource
{
public:
    static constexpr float RefreshSeconds = 0.5f;
    static constexpr const char* CellIdentifier = "OnlineTimeCell";

    Engine::Handle<Engine::SceneObject> dotOnlineTime;
    Engine::Handle<Engine::UI::Image> imageProgress;
    Engine::Handle<Engine::SceneObject> rewardIconsParent;
    std::string rewardIconPrefab;
    Engine::Handle<Engine::UI::Text> textTimeNext;
    Engine::Handle<Engine::UI::Text> textTimeRefresh;
    Engine::Handle<Engine::UI::Text> textTip;
    std::string itemPrefab;
    Engine::Handle<Engine::UI::RecyclingListView> scroller;
    std::string spriteRewardDiamond;
    std::string spriteRewardCash;
    std::string spriteRewardKeyNormal;
    std::string spriteRewardKeyRare;
    std::string spriteRewardKeySuperRare;
    float cellHeight = 100.0f;
    int numberOfCells = 0;
    Engine::Handle<Engine::UI::UiRect> rectProgress;
    glm::vec2 progressInitSizeDelta{0.0f};
    float maxMin = 999.0f;
    float timer = 0.0f;
    std::vector<const Cfg::Lumora::OnlineTimeData*> onlineTimeDatas;

    void OnPageOpen() { ReSortDatas(); }
    void ReSortDatas();
    void UpdateStates(bool refreshScroller);
    void UpdateDot();
    DailyRewardSprites Sprites() const
    {
        return {spriteRewardDiamond, spriteRewardCash, spriteRewardKeyNormal, spriteRewardKeyRare,
                spriteRewardKeySuperRare};
    }
    // Claims a row and shows its reward; nothing for a row that is not ready.
    void Claim(const Cfg::Lumora::OnlineTimeData& row);

    int GetNumberOfCells(Engine::UI::RecyclingListView& list) override;
    float GetCellViewSize(Engine::UI::RecyclingListView& list, int dataIndex) override;
    Engine::UI::RecyclingCellView* GetCellView(Engine::UI::RecyclingListView& list, int dataIndex,
                                               int cellIndex) override;

    static void Register();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void MakeMarks();
    void UpdateMarks();
};

} // namespace Lumora
