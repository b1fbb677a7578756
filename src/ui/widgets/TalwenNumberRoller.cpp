/*
 * Eases a shown whole number toward a target, one step per frame. SetTarget only moves the goal
 * and OnFrame closes the gap, while SetNum sets both values and writes the text at once. Enabling
 * resets the roller to 0 and clears isInit, so a target given before that is lost and the next one
 * is shown without rolling.
 */
#include "ui/widgets/TalwenNumberRoller.h"

#include "engine/scene/SceneObject.h"
#include "framework/app/pages/UIManager.h"

namespace Talwen::UI
{

namespace
{
// Within a hundredth the roll is over.
const Engine::Decimal SnapDistance = Engine::Decimal::FromRatio(1, 100);
} // namespace

std::string TalwenNumberRoller::FormatValue(Format format, std::int64_t value)
{
    switch (format)
    {
    case Format::Gold: return Corvane::UIManager::GetGoldStr(value);
    case Format::Diamond: return Corvane::UIManager::GetDiamondStr(value);
    case Format::MoneyNoSymbol: return Corvane::UIManager::GetGroupedStr(value);
    case Format::Normal: break;
    }
    return std::to_string(value);
}

void TalwenNumberRoller::OnCreate()
{
    if (!text)
        text = Engine::Handle<Engine::UI::Text>(Owner().GetComponent<Engine::UI::Text>());
}

void TalwenNumberRoller::OnEnabled()
{
    isInit = false;
    SetNum(0);
}

void TalwenNumberRoller::SetNum(std::int64_t value)
{
    num = Engine::Decimal::FromInt(value);
    target = num;
    Show(value);
}

void TalwenNumberRoller::SetTarget(std::int64_t value)
{
    if (!isInit)
    {
        isInit = true;
        SetNum(value);
    }
    target = Engine::Decimal::FromInt(value);
}

void TalwenNumberRoller::OnFrame()
{
    if (target == num)
        return;
    // With add at 0.1, a roll from 0 to 100 goes 10, 19, 27.1 and so on: the steps shrink and
    // would never quite arrive.
    num = (target - num) * Engine::Decimal::FromDouble(add) + num;
    // Rounding goes toward the target, so 27.1 rising to 100 shows 28 and the last whole number
    // appears before the snap below.
    Show(num < target ? num.Ceiling() : num.Floor());
    const Engine::Decimal gap = target - num;
    if (Engine::Decimal() - SnapDistance < gap && gap < SnapDistance)
        num = target;
}

void TalwenNumberRoller::Show(std::int64_t value)
{
    if (Engine::UI::Text* label = text.Get())
        label->SetText(FormatValue(format, value));
}

} // namespace Talwen::UI
