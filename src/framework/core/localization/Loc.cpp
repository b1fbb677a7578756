/*
 * Looks up localisation terms and fills in their arguments, choosing what to show when a term or
 * its format fails. The GetModelText overloads pack their arguments into a local array and pass a
 * span of it to ModelText, directly or through ComponentText. ModelText formats the translation
 * or, when there is none, logs a warning and answers by the Fallback its caller chose. GetText
 * does no formatting, so placeholders stay in its result.
 */
#include "framework/core/localization/Loc.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/localization/CompositeFormat.h"
#include "framework/core/localization/LocalizationManager.h"
#include "framework/core/localization/Localize.h"

namespace Corvane
{

namespace
{

void WarnMissing(std::string_view term)
{
    Engine::Log::Warning(" 找不到IDT: {}", term);
}

// The format is returned unfilled when it cannot be formatted, so the player sees the placeholders
// rather than nothing; the term goes into the log to find the faulty row.
std::string FormatOrRaw(std::string_view term, std::string_view format, std::span<const LocArg> args)
{
    std::string error;
    if (auto text = CompositeFormat::Format(format, args, &error))
        return *text;
    Engine::Log::Error("Loc: the text of {} cannot take its arguments ({}): {}", term, error, format);
    return std::string(format);
}

// A literal search: "{0:N0}" does not count as containing "{0}".
bool ContainsAll(std::string_view text, std::initializer_list<std::string_view> parts)
{
    for (std::string_view part : parts)
        if (text.find(part) == std::string_view::npos)
            return false;
    return true;
}

// How an untranslated term answers, by the member that was called.
enum class Fallback
{
    // The term doubles as its own format: "Lv {0}" with 5 gives "Lv 5", while a term without "{0}"
    // comes back as it is.
    TermIfItHasZero,
    // Both placeholders must be present; a term with just "{0}" is returned unfilled.
    TermIfItHasZeroAndOne,
    // Used by the three- and four-argument forms and by those that take a component.
    Empty,
};

std::string ModelText(std::string_view term, std::span<const LocArg> args, Fallback fallback)
{
    if (auto translation = LocalizationManager::GetTranslation(term))
        return FormatOrRaw(term, *translation, args);
    WarnMissing(term);
    switch (fallback)
    {
    case Fallback::TermIfItHasZero:
        return ContainsAll(term, {"{0}"}) ? FormatOrRaw(term, term, args) : std::string(term);
    case Fallback::TermIfItHasZeroAndOne:
        return ContainsAll(term, {"{0}", "{1}"}) ? FormatOrRaw(term, term, args) : std::string(term);
    case Fallback::Empty:
        break;
    }
    return {};
}

std::string ComponentText(const Localize* component, std::span<const LocArg> args)
{
    if (component == nullptr)
    {
        // There is no term to name, so the warning ends after its colon.
        WarnMissing("");
        return {};
    }
    return ModelText(component->Term, args, Fallback::Empty);
}

} // namespace

std::string Loc::GetText(std::string_view term)
{
    if (auto translation = LocalizationManager::GetTranslation(term))
        return *translation;
    WarnMissing(term);
    return std::string(term);
}

std::string Loc::GetModelText(std::string_view term, const LocArg& arg0)
{
    // The array type and size follow from the arguments. The span made from it is valid until this
    // function returns, which is enough because the result is a string of its own.
    std::array args{arg0};
    return ModelText(term, args, Fallback::TermIfItHasZero);
}

std::string Loc::GetModelText(std::string_view term, const LocArg& arg0, const LocArg& arg1)
{
    std::array args{arg0, arg1};
    return ModelText(term, args, Fallback::TermIfItHasZeroAndOne);
}

std::string Loc::GetModelText(std::string_view term, const LocArg& arg0, const LocArg& arg1, const LocArg& arg2)
{
    std::array args{arg0, arg1, arg2};
    return ModelText(term, args, Fallback::Empty);
}

std::string Loc::GetModelText(std::string_view term, const LocArg& arg0, const LocArg& arg1, const LocArg& arg2,
                              const LocArg& arg3)
{
    std::array args{arg0, arg1, arg2, arg3};
    return ModelText(term, args, Fallback::Empty);
}

std::string Loc::GetModelText(const Localize* component, const LocArg& arg0)
{
    std::array args{arg0};
    return ComponentText(component, args);
}

std::string Loc::GetModelText(const Localize* component, const LocArg& arg0, const LocArg& arg1)
{
    std::array args{arg0, arg1};
    return ComponentText(component, args);
}

std::string Loc::GetModelText(const Localize* component, const LocArg& arg0, const LocArg& arg1,
                              const LocArg& arg2)
{
    std::array args{arg0, arg1, arg2};
    return ComponentText(component, args);
}

std::string Loc::GetModelText(const Localize* component, const LocArg& arg0, const LocArg& arg1,
                              const LocArg& arg2, const LocArg& arg3)
{
    std::array args{arg0, arg1, arg2, arg3};
    return ComponentText(component, args);
}

} // namespace Corvane
