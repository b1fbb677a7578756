#pragma once

#include <string>
#include <string_view>

#include "framework/core/localization/LocArg.h"

namespace Corvane
{

class Localize;

// Text of a localisation term in the current language. A term without a translation logs a
// warning (" 找不到IDT: " + term) and shows the term itself in the plain text and in the one- and
// two-argument formats by term, nothing in the others. A translation whose placeholders do not
// fit the arguments shows its raw text and logs an error instead of failing the caller.
class Loc
{
public:
    static std::string GetText(std::string_view term);

    static std::string GetModelText(std::string_view term, const LocArg& arg0);
    static std::string GetModelText(std::string_view term, const LocArg& arg0, const LocArg& arg1);
    static std::string GetModelText(std::string_view term, const LocArg& arg0, const LocArg& arg1,
                                    const LocArg& arg2);
    static std::string GetModelText(std::string_view term, const LocArg& arg0, const LocArg& arg1,
                                    const LocArg& arg2, const LocArg& arg3);

    // By the term of a label's localisation component; "" without a component or translation.
    static std::string GetModelText(const Localize* component, const LocArg& arg0);
    static std::string GetModelText(const Localize* component, const LocArg& arg0, const LocArg& arg1);
    static std::string GetModelText(const Localize* component, const LocArg& arg0, const LocArg& arg1,
                                    const LocArg& arg2);
    static std::string GetModelText(const Localize* component, const LocArg& arg0, const LocArg& arg1,
                                    const LocArg& arg2, const LocArg& arg3);
};

} // namespace Corvane
