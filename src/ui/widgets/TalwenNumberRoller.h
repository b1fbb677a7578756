#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Decimal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace Talwen::UI
{

// A number text that rolls toward its target: each frame it covers a share of the remaining gap,
// whatever the frame time, so a counter reads the same on every device. The first target after
// the widget is shown is taken at once.
class TalwenNumberRoller : public Engine::Component
{
public:
    enum class Format
    {
        Normal = 0,
        Gold = 1,
        Diamond = 2,
        MoneyNoSymbol = 3,
    };

    double add = 0.1;
    Engine::Handle<Engine::UI::Text> text; // none: the text on the same object
    Format format = Format::Normal;
    bool isInit = false;
    Engine::Decimal num;
    Engine::Decimal target;

    void SetTarget(std::int64_t value);
    void SetNum(std::int64_t value);
    // The text of a whole value in this roller's format.
    static std::string FormatValue(Format format, std::int64_t value);

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Show(std::int64_t value);
};

} // namespace Talwen::UI
