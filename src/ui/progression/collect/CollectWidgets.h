#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/RowTemplateHeight.h"
#include "ui/widgets/WidgetSwitches.h"

namespace Lumora
{

// Shows or hides the object of a bound widget; an unbound one is left alone.
template <typename Widget>
void ShowWidget(const Engine::Handle<Widget>& widget, bool shown)
{
    if (Widget* each = widget.Get(); each != nullptr && each->Owner().ActiveSelf() != shown)
        each->Owner().SetActive(shown);
}

inline void SetSpriteOf(const Engine::Handle<Engine::UI::Image>& image, const std::string& sprite)
{
    if (Engine::UI::Image* each = image.Get())
        each->SetSprite(sprite);
}

inline void SetSpriteOf(const Engine::Handle<Engine::UI::Image>& image, const Engine::UI::Sprite* sprite)
{
    if (sprite != nullptr)
        SetSpriteOf(image, sprite->name);
}

inline void SetColourOf(const Engine::Handle<Engine::UI::Image>& image, const Engine::Color& colour)
{
    if (Engine::UI::Image* each = image.Get())
        each->color = colour;
}

// What a locked picture looks like.
inline const Engine::Color GreyedLook{0.45f, 0.45f, 0.45f, 1.0f};

inline void SetGreyed(const Engine::Handle<Engine::UI::Image>& image, bool greyed)
{
    SetColourOf(image, greyed ? GreyedLook : Engine::Color::White());
}

// A row view made from its template (the template path is the row kind), or a recycled one.
Engine::UI::RecyclingCellView* RowFromTemplate(Engine::UI::RecyclingListView& list, const std::string& rowTemplate);

} // namespace Lumora
