/*
 * Tells the component registry which text keys fill which members of the UI components and of the
 * plain structs nested in them. Each registration yields a builder, and chained calls on it tie a
 * key to a member pointer or, where a value needs its own reading, to a setter. Two templates and
 * a lambda add the keys that related components share. Everything runs inside RegisterComponents,
 * which also registers the render components, so one call covers both sets.
 */
#include "engine/ui/UiComponents.h"

#include "engine/render/RenderComponents.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorField.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"

namespace Engine::UI
{

namespace
{

// Adds the keys shared by graphics to a builder whose T derives from Graphic. The base-class
// member pointers convert to T, and ColorField is instantiated for T so that its setter matches
// the builder. Returning the same builder lets the caller carry on the chain with its own keys.
template <typename T>
ComponentTypeBuilder<T>& GraphicFields(ComponentTypeBuilder<T>& builder)
{
    return builder.FieldSetter("color", ColorField<T>(&Graphic::color))
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("raycastPadding", &Graphic::raycastPadding);
}

// The counterpart for T derived from Selectable, used by Button, Toggle, Slider, Dropdown and
// InputField.
template <typename T>
ComponentTypeBuilder<T>& SelectableFields(ComponentTypeBuilder<T>& builder)
{
    return builder.Field("interactable", &Selectable::interactable);
}

} // namespace

void RegisterComponents()
{
    // The key strings are the contract with the templates: a member can be renamed freely here,
    // but changing a string stops existing templates from reaching it.
    ComponentRegistry::Register<UiRect>("UiRect")
        .Field("anchorMin", &UiRect::anchorMin)
        .Field("anchorMax", &UiRect::anchorMax)
        .Field("pivot", &UiRect::pivot)
        .Field("sizeOffset", &UiRect::sizeOffset)
        .Field("anchorOffset", &UiRect::anchorOffset);
    // UISystem sorts by sortingLayerId and then sortingOrder and does not look at
    // sortingLayerName. On a nested canvas these values take effect there only when
    // overrideSorting is true; otherwise its graphics stay in the batch of the canvas above.
    ComponentRegistry::Register<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("sortingLayerId", &Canvas::sortingLayerId)
        .Field("sortingLayerName", &Canvas::sortingLayerName)
        .Field("scaleFactor", &Canvas::scaleFactor);
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("widthHeightBlend", &CanvasScaler::widthHeightBlend);
    // UISystem combines these values down the tree; ignoreParentGroups makes the combination start
    // afresh at this object, though a scroll clip from above remains.
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

    // The builder is kept in a named variable because GraphicFields takes a non-const reference,
    // to which the temporary returned by Register could not bind. The other components that use a
    // shared helper template follow the same pattern.
    auto image = ComponentRegistry::Register<Image>("Image");
    // The key "sprite" fills spriteName, so a template gives the sprite by name. Both "type" and
    // "imageType" write the same member.
    GraphicFields(image)
        .Field("sprite", &Image::spriteName)
        .Field("type", &Image::type)
        // "type" names the component in a template, so the image's own type goes by this key.
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("uvOffset", &Image::uvOffset)
        .Field("uvTiling", &Image::uvTiling)
        .Field("greyOut", &Image::greyOut);
    auto text = ComponentRegistry::Register<Text>("Text");
    GraphicFields(text)
        .Field("text", &Text::text)
        .Field("richText", &Text::richText)
        .Field("fontSize", &Text::fontSize)
        .Field("bold", &Text::bold)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("fontMaterial", &Text::fontMaterial);

    // UI effects pair a ParticleEmitter (space 1) with the graphic that draws it.
    RegisterRenderComponents();
    auto particles = ComponentRegistry::Register<UIParticles>("UIParticles");
    // The shared graphic keys are the whole set here. The colour tints the particles on top of
    // their own colour, but raycastTarget cannot make the effect take pointers, since
    // UIParticles::HitTest returns false whatever the flag says.
    GraphicFields(particles);

    // A button adds no keys of its own beyond "interactable".
    auto button = ComponentRegistry::Register<Button>("Button");
    SelectableFields(button);
    auto toggle = ComponentRegistry::Register<Toggle>("Toggle");
    SelectableFields(toggle).Field("isOn", &Toggle::isOn).Field("checkmark", &Toggle::checkmark).Field("group", &Toggle::group);
    // Needs no named builder: the chain runs directly on the temporary within this one statement.
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    auto slider = ComponentRegistry::Register<Slider>("Slider");
    SelectableFields(slider)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .FieldSetter("value", [](Slider& s, const Json& v, FieldContext& ctx) {
            float value = 0.0f;
            // An unreadable value returns false before the slider is touched, so it keeps the
            // value it had.
            if (!FieldReader<float>::Read(v, value, ctx))
                return false;
            s.SetValueWithoutNotify(value);
            return true;
        });
    // Unlike the slider's, this "value" is a plain field written through its member pointer. The
    // four list colours use ColorField, as Graphic's colour does, with T set to Dropdown because
    // these members are its own.
    auto dropdown = ComponentRegistry::Register<Dropdown>("Dropdown");
    SelectableFields(dropdown)
        .Field("captionText", &Dropdown::captionText)
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("rowHeight", &Dropdown::rowHeight)
        .Field("fontSize", &Dropdown::fontSize)
        .Field("listSprite", &Dropdown::listSprite)
        .Field("rowSprite", &Dropdown::rowSprite)
        .FieldSetter("listColor", ColorField<Dropdown>(&Dropdown::listColor))
        .FieldSetter("rowColor", ColorField<Dropdown>(&Dropdown::rowColor))
        .FieldSetter("chosenRowColor", ColorField<Dropdown>(&Dropdown::chosenRowColor))
        .FieldSetter("textColor", ColorField<Dropdown>(&Dropdown::textColor));
    // The typed text has no key on the input field itself; a template can set the limit and the
    // text component it works with.
    auto input = ComponentRegistry::Register<InputField>("InputField");
    SelectableFields(input)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent);

    // When "viewport" is left out, UISystem clips the content to the scroll view's own rectangle.
    // Clipping stops when the component is disabled, whatever these fields hold.
    ComponentRegistry::Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
    ComponentRegistry::Register<RecyclingListView>("RecyclingListView")
        .Field("scrollDirection", &RecyclingListView::scrollDirection)
        .Field("spacing", &RecyclingListView::spacing)
        .Field("paddingStart", &RecyclingListView::paddingStart)
        .Field("paddingEnd", &RecyclingListView::paddingEnd);
    ComponentRegistry::Register<RecyclingCellView>("RecyclingCellView").Field("cellIdentifier", &RecyclingCellView::cellIdentifier);

    // RegisterStruct takes no name, because such a struct is a value inside a component and is
    // identified by its C++ type. This one describes the "padding" value that the three layout
    // groups below register.
    ComponentRegistry::RegisterStruct<LayoutPadding>()
        .Field("left", &LayoutPadding::left)
        .Field("right", &LayoutPadding::right)
        .Field("top", &LayoutPadding::top)
        .Field("bottom", &LayoutPadding::bottom);
    // Takes the builder by value, unlike the templates above, so the temporaries from Register can
    // be passed straight in. Being generic, it serves both the horizontal and the vertical group
    // through pointers to their base-class members.
    auto layoutFields = [](auto builder) {
        return builder.Field("padding", &LayoutGroup::padding)
            .Field("childAlignment", &LayoutGroup::childAlignment)
            .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
            .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
            .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
            .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
            .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    };
    layoutFields(ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    layoutFields(ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup"));
    // The grid lists its keys separately because its "spacing" is a member of GridLayoutGroup, not
    // the one layoutFields points to, and it registers none of the child control or expand keys.
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);

    // The animation structs go from the inside out: keys before clips, clips before states, and
    // conditions before transitions, with the Animator that gathers them last. A new member in one
    // of them stays out of reach of templates until it gets a Field line here.
    ComponentRegistry::RegisterStruct<AnimationKey>().Field("time", &AnimationKey::time).Field("value", &AnimationKey::value);
    ComponentRegistry::RegisterStruct<AnimationClip>()
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("scale", &AnimationClip::scale)
        .Field("position", &AnimationClip::position)
        .Field("alpha", &AnimationClip::alpha);
    ComponentRegistry::RegisterStruct<AnimatorState>()
        .Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("behaviours", &AnimatorState::behaviours);
    ComponentRegistry::RegisterStruct<AnimatorCondition>()
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
    ComponentRegistry::RegisterStruct<AnimatorTransition>()
        .Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime);
    // The key is "default" while the member is defaultValue, since default is a reserved word in
    // C++ and cannot name a member.
    ComponentRegistry::RegisterStruct<AnimatorParameter>()
        .Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("default", &AnimatorParameter::defaultValue);
    // The lists of states, transitions and parameters hold the structs registered above, so a
    // whole state machine can be written inside one component's template entry.
    ComponentRegistry::Register<Animator>("Animator")
        .Field("states", &Animator::states)
        .Field("transitions", &Animator::transitions)
        .Field("parameters", &Animator::parameters)
        .Field("defaultState", &Animator::defaultState)
        .Field("updateMode", &Animator::updateMode);
}

} // namespace Engine::UI
