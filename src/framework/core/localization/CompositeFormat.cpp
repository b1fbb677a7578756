/*
 * Fills numbered placeholders such as "{0}", "{1,8}" or "{0:N2}" in a text from a list of
 * arguments. Format scans the text once, splits each placeholder into index, alignment and spec,
 * and hands the argument and spec to FormatArgument. That tries the one-letter number formats,
 * then a digit pattern through CustomPattern, and falls back to the argument's default text. A
 * malformed placeholder or a missing argument ends the whole call with no result, while an unknown
 * spec does not.
 */
#include "framework/core/localization/CompositeFormat.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace Corvane
{

namespace
{

// Expects plain decimal text as fmt prints it, with '.' as the point, and groups only the digits
// before that point.
std::string GroupThousands(std::string digits)
{
    std::string sign;
    if (!digits.empty() && digits[0] == '-')
    {
        // The sign is set aside because it would count as a digit: "-123" would otherwise become
        // "-,123".
        sign = "-";
        digits.erase(0, 1);
    }
    std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : digits.substr(point);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i)
    {
        // A comma goes in wherever the digits still to come are a multiple of three: in "1234567"
        // before the 2 (six left) and before the 5 (three left). The test on i keeps "123" from
        // starting with one.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += ',';
        grouped += whole[i];
    }
    return sign + grouped + fraction;
}

// Answers false for values that are not numbers, leaving both outputs as they were. The integral
// flag keeps the original kind, which the double alone no longer shows; D and X depend on it.
bool AsNumber(const LocArg::Value& value, double& number, bool& integral)
{
    if (auto* i = std::get_if<std::int64_t>(&value))
    {
        number = static_cast<double>(*i);
        integral = true;
        return true;
    }
    if (auto* u = std::get_if<std::uint64_t>(&value))
    {
        number = static_cast<double>(*u);
        integral = true;
        return true;
    }
    if (auto* f = std::get_if<float>(&value))
    {
        number = *f;
        integral = false;
        return true;
    }
    if (auto* d = std::get_if<double>(&value))
    {
        number = *d;
        integral = false;
        return true;
    }
    return false;
}

// "0.##", "#,##0.00": the count of fraction places and whether to group.
std::optional<std::string> CustomPattern(double number, std::string_view pattern)
{
    // Any other character means this is not a digit pattern, so the caller falls back to the
    // default text.
    if (pattern.find_first_not_of("0#.,") != std::string_view::npos)
        return std::nullopt;
    std::size_t point = pattern.find('.');
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    int required = 0;
    int optional = 0;
    // A '0' is a place that is always shown, a '#' one that is dropped when it ends in zero;
    // commas and further points count as neither.
    for (char c : fraction)
        (c == '0' ? required : optional) += (c == '0' || c == '#') ? 1 : 0;
    // Rounds to the full number of places first; the optional ones are trimmed afterwards.
    std::string text = fmt::format("{:.{}f}", number, required + optional);
    if (optional > 0)
    {
        std::size_t dot = text.find('.');
        // Trimming stops after the required places. With "0.0#", 2 prints as "2.00" and ends as
        // "2.0"; with "0.##" it shrinks to "2." and the bare point goes too.
        std::size_t keep = dot + 1 + static_cast<std::size_t>(required);
        while (text.size() > keep && text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    // A small negative can round away to nothing: -0.004 under "0.##" becomes "-0.00", then "-0".
    if (text == "-0")
        text = "0";
    // Only a comma before the point asks for grouping. It runs last, so the trimming above works
    // on plain digits.
    if (pattern.substr(0, point).find(',') != std::string_view::npos)
        text = GroupThousands(text);
    return text;
}

std::string FormatArgument(const LocArg& arg, std::string_view spec)
{
    double number = 0.0;
    bool integral = false;
    // A spec on a bool or a string is ignored, not treated as an error.
    if (spec.empty() || !AsNumber(arg.Get(), number, integral))
        return arg.DefaultText();
    char kind = spec[0];
    std::string_view digitsText = spec.substr(1);
    // Standard means one character and at most two digits, as in "N2". "0.##" fails this test; "0"
    // and "00" pass it, but match no case and so still reach CustomPattern.
    bool standard = digitsText.find_first_not_of("0123456789") == std::string_view::npos && digitsText.size() <= 2;
    // -1 marks a missing precision, which N and F read as 2 and D and X as a width of 1.
    int digits = digitsText.empty() ? -1 : std::atoi(std::string(digitsText).c_str());
    if (standard)
    {
        switch (kind)
        {
        case 'N':
        case 'n':
            return GroupThousands(fmt::format("{:.{}f}", number, digits < 0 ? 2 : digits));
        case 'F':
        case 'f':
            return fmt::format("{:.{}f}", number, digits < 0 ? 2 : digits);
        case 'D':
        case 'd':
            if (integral)
            {
                auto whole = static_cast<long long>(number);
                // The sign is added outside the padding, so D3 turns 7 into "007" and -7 into
                // "-007".
                std::string body = fmt::format("{:0{}d}", std::llabs(whole), std::max(digits, 1));
                return whole < 0 ? "-" + body : body;
            }
            // D and X on a fraction leave the switch; CustomPattern rejects the letter, and the
            // default text is used.
            break;
        case 'X':
        case 'x':
            if (integral)
            {
                auto whole = static_cast<long long>(number);
                return kind == 'X' ? fmt::format("{:0{}X}", whole, std::max(digits, 1))
                                   : fmt::format("{:0{}x}", whole, std::max(digits, 1));
            }
            break;
        default:
            break;
        }
    }
    if (auto custom = CustomPattern(number, spec))
        return *custom;
    return arg.DefaultText();
}

} // namespace

std::string LocArg::DefaultText() const
{
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Without its own branch a bool would print as fmt's lower-case "true" or "false".
            if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else
                return fmt::format("{}", v);
        },
        value_);
}

std::optional<std::string> CompositeFormat::Format(std::string_view format, std::span<const LocArg> args,
                                                   std::string* error)
{
    // Sets the reason only if the caller passed a place for it. The text built so far is dropped,
    // so a half-filled string is never returned.
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        char c = format[i];
        if (c == '}')
        {
            // A doubled brace stands for one literal brace; the extra step of i skips its twin.
            if (i + 1 < format.size() && format[i + 1] == '}')
            {
                out += '}';
                ++i;
                continue;
            }
            return fail("a lone '}'");
        }
        if (c != '{')
        {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{')
        {
            out += '{';
            ++i;
            continue;
        }
        // The first '}' ends the placeholder, so a spec cannot contain a brace, not even a doubled
        // one.
        std::size_t close = format.find('}', i);
        if (close == std::string_view::npos)
            return fail("a '{' without its '}'");
        std::string_view body = format.substr(i + 1, close - i - 1);
        // The colon is split off before the comma is looked for. In "{0:#,##0.00}" the comma
        // therefore stays in the spec and is not taken for an alignment.
        std::size_t colon = body.find(':');
        std::string_view spec = colon == std::string_view::npos ? std::string_view{} : body.substr(colon + 1);
        std::string_view head = body.substr(0, colon);
        std::size_t comma = head.find(',');
        std::string_view indexText = head.substr(0, comma);
        std::string_view alignText = comma == std::string_view::npos ? std::string_view{} : head.substr(comma + 1);
        while (!indexText.empty() && indexText.back() == ' ')
            indexText.remove_suffix(1);
        // Digits only, so a name or a minus sign is refused here and atoi below gets no sign to
        // read.
        if (indexText.empty() || indexText.find_first_not_of("0123456789") != std::string_view::npos)
            return fail("placeholder {" + std::string(body) + "} has no argument number");
        std::size_t index = static_cast<std::size_t>(std::atoi(std::string(indexText).c_str()));
        if (index >= args.size())
            return fail("placeholder {" + std::string(body) + "} needs " + std::to_string(index + 1) +
                        " arguments, " + std::to_string(args.size()) + " given");
        std::string text = FormatArgument(args[index], spec);
        if (!alignText.empty())
        {
            char* end = nullptr;
            std::string alignCopy(alignText);
            long width = std::strtol(alignCopy.c_str(), &end, 10);
            // The whole text must be a number: "5x" fails, and so does "5 ", while strtol itself
            // skips leading spaces.
            if (end == alignCopy.c_str() || *end != '\0')
                return fail("placeholder {" + std::string(body) + "} has a bad alignment");
            std::size_t pad = static_cast<std::size_t>(std::labs(width));
            // A positive width pads on the left, a negative one on the right: 42 becomes "   42"
            // with "{0,5}" and "42   " with "{0,-5}". Longer text is kept whole.
            if (text.size() < pad)
                text = width < 0 ? text + std::string(pad - text.size(), ' ')
                                 : std::string(pad - text.size(), ' ') + text;
        }
        out += text;
        // Puts i on the closing brace; the loop's own step then moves past it.
        i = close;
    }
    return out;
}

} // namespace Corvane
