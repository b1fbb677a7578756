#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// One bar of the statistics page: its count, its length as a share of the largest count and the
// look that share earns.
struct StatisticsBar
{
    enum class Look
    {
        Green,  // above three quarters of the largest
        Yellow, // above half
        Red,
    };
    std::int32_t value = 0;
    float ratio = 0.0f;
    Look look = Look::Red;
};

// Bars for counts per day, each rounded half to even. With every count 0 there is nothing to
// compare against: the bars are empty and red.
std::vector<StatisticsBar> StatisticsBars(const std::vector<float>& perDay);

// The estimated daily income by source and three bars comparing the day's customer traffic,
// tickets and screening-room audience.
class StatisticsPage : public Corvane::UIBasePage
{
public:
    Engine::Handle<Engine::UI::Button> btnBGClose;
    Engine::Handle<Engine::UI::Button> btnClose;
    Engine::Handle<Engine::UI::Text> textTotalIncomes;
    Engine::Handle<Engine::UI::Text> textScreeningRoomIncomes;
    Engine::Handle<Engine::UI::Text> textSaleIncomes;
    Engine::Handle<Engine::UI::Text> textTipsIncomes;
    std::vector<Engine::Handle<Engine::UI::Image>> imageProgressList;
    std::vector<Engine::Handle<Engine::UI::Text>> textProgressList;
    Engine::Color greenColor;
    Engine::Color yellowColor;
    Engine::Color redColor;
    std::vector<std::int32_t> customerValues;
    glm::vec2 progressInitSizeDelta{0.0f};

    void OnOpen() override;
    void OnClose() override;
    void Refresh();

protected:
    void OnCreate() override;
};

} // namespace Lumora
