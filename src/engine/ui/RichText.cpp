/*
 * Turns marked-up text into a flat list of runs, each with one colour, size, weight and link. The
 * parser walks the markup once, sending plain stretches to Append and tag bodies to ApplyTag,
 * which changes the stacks that describe the current look or adds a sprite run. Style tags feed
 * their stored markup back through the same parser, so the tags inside them act on the same
 * stacks. A rejected tag costs just its '<', which becomes text. Plain and escaped text have their
 * own entry points for content that must not be read as markup.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Engine::UI
{

// Adding a name that already exists replaces its markup.
void StyleSheet::Add(std::string name, std::string openMarkup, std::string closeMarkup)
{
    styles_[std::move(name)] = Style{std::move(openMarkup), std::move(closeMarkup)};
}

// The map's transparent comparison allows lookup by view without building a string. Names are
// case-sensitive, and null means the name is unknown.
const StyleSheet::Style* StyleSheet::Find(std::string_view name) const
{
    auto it = styles_.find(name);
    return it == styles_.end() ? nullptr : &it->second;
}

namespace
{

constexpr std::string_view kNoParseEnd = "</noparse>";

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string_view Trim(std::string_view s)
{
    // The cast matters because isspace is undefined for negative char values, which UTF-8 bytes
    // can be.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Removes outer blanks and then one matching pair of quotes; blanks inside the quotes stay. The
// length check keeps a lone quote character from counting as a pair.
std::string_view Unquote(std::string_view s)
{
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

bool IEquals(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The whole string must be a number: "12" is accepted, while "12px", " 12" and an empty string
// give no value.
std::optional<float> ParseNumber(std::string_view s)
{
    float value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size())
        return std::nullopt;
    return value;
}

// name=value pairs of a tag such as: sprite name="coin" tint=1
std::map<std::string, std::string, std::less<>> Attributes(std::string_view body)
{
    std::map<std::string, std::string, std::less<>> out;
    std::size_t i = 0;
    while (i < body.size())
    {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
        std::size_t keyStart = i;
        // A key ends at '=' or a blank, so a word without '=' becomes a key with an empty value.
        while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
        std::string key(body.substr(keyStart, i - keyStart));
        std::string value;
        if (i < body.size() && body[i] == '=')
        {
            ++i;
            if (i < body.size() && (body[i] == '"' || body[i] == '\''))
            {
                char quote = body[i++];
                std::size_t valueStart = i;
                // A quoted value may contain blanks; if the closing quote is absent, it runs to
                // the end of the body.
                while (i < body.size() && body[i] != quote)
                    ++i;
                value = body.substr(valueStart, i - valueStart);
                if (i < body.size())
                    ++i;
            }
            else
            {
                std::size_t valueStart = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])))
                    ++i;
                value = body.substr(valueStart, i - valueStart);
            }
        }
        // A repeated key keeps its last value, and a value without a key is dropped.
        if (!key.empty())
            out[std::move(key)] = std::move(value);
    }
    return out;
}

// Holds the look as stacks that opening tags push and closing tags pop. The colour and size stacks
// keep the base value at the bottom, so back() is valid at any time. Style pointers refer into the
// sheet, which must outlive the parser.
class Parser
{
public:
    Parser(const RichTextBase& base, const StyleSheet* styles) : styles_(styles)
    {
        colors_.push_back(base.color);
        sizes_.push_back(base.size);
        bold_ = base.bold ? 1 : 0;
        baseBold_ = base.bold;
    }

    // Also called by ApplyStyle for style markup, with styleDepth counting how deep that nesting
    // is; the top level starts at 0.
    void Parse(std::string_view markup, int styleDepth)
    {
        std::size_t i = 0;
        while (i < markup.size())
        {
            if (markup[i] != '<')
            {
                std::size_t next = markup.find('<', i);
                if (next == std::string_view::npos)
                    next = markup.size();
                Append(markup.substr(i, next - i));
                i = next;
                continue;
            }
            std::size_t close = markup.find('>', i + 1);
            // Without a '>' further on no tag can follow, so the rest is text.
            if (close == std::string_view::npos)
            {
                Append(markup.substr(i));
                return;
            }
            std::string_view body = markup.substr(i + 1, close - i - 1);
            // Handled before ApplyTag because the content has to be taken raw, up to the end
            // marker, without looking at any '<' in it.
            if (IEquals(Trim(body), "noparse"))
            {
                std::size_t end = markup.find(kNoParseEnd, close + 1);
                if (end == std::string_view::npos)
                    end = markup.size();
                Append(markup.substr(close + 1, end - close - 1));
                // With no end marker, end is already the markup length, and adding the marker
                // length would pass it; the minimum stops at the end.
                i = std::min(markup.size(), end + kNoParseEnd.size());
                continue;
            }
            // In "<3 <b>hi</b>" the first body is "3 <b", whose name "3" is unknown. Because just
            // the '<' is consumed, the real <b> is still found.
            if (!ApplyTag(body, styleDepth))
            {
                // Not a tag we know: the '<' is literal and parsing resumes right after it.
                Append(markup.substr(i, 1));
                ++i;
                continue;
            }
            i = close + 1;
        }
    }

    std::vector<RichRun> Take() { return std::move(runs_); }

private:
    RichRun Current() const
    {
        RichRun run;
        run.color = colors_.back();
        run.size = sizes_.back();
        run.bold = bold_ > 0;
        run.link = links_.empty() ? std::string() : links_.back();
        return run;
    }

    // Extends the last run when the look is unchanged, so tags without effect do not split text:
    // "a<b></b>b" gives the single run "ab". Sprite runs are never extended.
    void Append(std::string_view text)
    {
        if (text.empty())
            return;
        RichRun look = Current();
        if (!runs_.empty() && !runs_.back().isSprite)
        {
            RichRun& last = runs_.back();
            if (last.color == look.color && last.size == look.size && last.bold == look.bold && last.link == look.link)
            {
                last.text.append(text);
                return;
            }
        }
        look.text = std::string(text);
        runs_.push_back(std::move(look));
    }

    // Applies one tag body and returns whether it was accepted; false makes Parse show the '<' as
    // text. Names match without regard to case.
    bool ApplyTag(std::string_view body, int styleDepth)
    {
        body = Trim(body);
        if (body.empty())
            return false;
        bool closing = body.front() == '/';
        if (closing)
            body = Trim(body.substr(1));
        // The name ends at the first '=' or space. "color=#fff" gives the name "color" and the
        // value "#fff", while "sprite name=x" has no value and leaves " name=x" in rest for
        // Attributes.
        std::size_t split = body.find_first_of("= ");
        std::string_view name = body.substr(0, split);
        std::string_view rest = split == std::string_view::npos ? std::string_view() : body.substr(split);
        std::string_view value = (!rest.empty() && rest.front() == '=') ? Unquote(rest.substr(1)) : std::string_view();

        if (IEquals(name, "b"))
        {
            // Bold is a nesting count, so an inner </b> leaves the outer bold in force. With a
            // bold base the count does not fall below 1, so a stray </b> cannot remove it.
            if (closing)
                bold_ = std::max(baseBold_ ? 1 : 0, bold_ - 1);
            else
                ++bold_;
            return true;
        }
        if (IEquals(name, "color"))
        {
            if (closing)
                return PopKeepingBase(colors_);
            Color c;
            if (!ParseColor(value, c))
                return false;
            colors_.push_back(c);
            return true;
        }
        if (IEquals(name, "size"))
        {
            if (closing)
                return PopKeepingBase(sizes_);
            bool percent = !value.empty() && value.back() == '%';
            auto number = ParseNumber(percent ? value.substr(0, value.size() - 1) : value);
            if (!number || *number < 0)
                return false;
            // A percentage applies to the current size and not the base: from 24, "50%" gives 12,
            // and another "50%" inside it gives 6.
            sizes_.push_back(percent ? sizes_.back() * *number / 100.0f : *number);
            return true;
        }
        if (IEquals(name, "link"))
        {
            if (closing)
            {
                // Links have no base entry, so the stack can be empty, and a stray closing tag is
                // swallowed. With nested links the innermost one counts.
                if (!links_.empty())
                    links_.pop_back();
                return true;
            }
            links_.emplace_back(value);
            return true;
        }
        if (IEquals(name, "style"))
            return ApplyStyle(closing, value, styleDepth);
        if (IEquals(name, "sprite") && !closing)
        {
            // The attribute form is read when no direct value follows the tag name.
            auto attributes = Attributes(value.empty() ? rest : std::string_view());
            std::string spriteName;
            if (!value.empty())
                spriteName = std::string(value); // <sprite="name">
            else if (auto it = attributes.find("name"); it != attributes.end())
                spriteName = it->second;
            if (spriteName.empty())
                return false;
            // The sprite takes over the current colour, size and link, so it can be tinted and
            // belongs to the surrounding link.
            RichRun run = Current();
            run.isSprite = true;
            run.spriteName = std::move(spriteName);
            if (auto it = attributes.find("tint"); it != attributes.end())
                run.spriteTint = it->second == "1" || IEquals(it->second, "true");
            runs_.push_back(std::move(run));
            return true;
        }
        return false;
    }

    bool ApplyStyle(bool closing, std::string_view value, int styleDepth)
    {
        if (closing)
        {
            if (openStyles_.empty())
                return true;
            const StyleSheet::Style* style = openStyles_.back();
            // Popped before its closing markup is parsed, so a </style> inside that markup takes
            // the next outer entry instead of this one again.
            openStyles_.pop_back();
            if (style)
                Parse(style->close, styleDepth + 1);
            return true;
        }
        // A style that names an unknown entry still pairs with its closing tag, so the text shows plain.
        const StyleSheet::Style* style = styles_ ? styles_->Find(value) : nullptr;
        // Tags at depths 0 to 3 expand; at depth 4 they count as unknown. This ends the recursion
        // when the opening markup of a style names the style itself.
        if (styleDepth >= kMaxStyleDepth)
            style = nullptr;
        openStyles_.push_back(style);
        // With the opening markup "<b><size=150%>" and a base size of 24, the text that follows is
        // bold at 24 * 150 / 100 = 36.
        if (style)
            Parse(style->open, styleDepth + 1);
        return true;
    }

    // The last element is the base value and stays. The result is true even when nothing was
    // popped, so a stray closing tag is not shown as text.
    template <typename T>
    static bool PopKeepingBase(std::vector<T>& stack)
    {
        if (stack.size() > 1)
            stack.pop_back();
        return true;
    }

    static constexpr int kMaxStyleDepth = 4;

    const StyleSheet* styles_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<std::string> links_;
    std::vector<const StyleSheet::Style*> openStyles_;
    int bold_ = 0;
    bool baseBold_ = false;
    std::vector<RichRun> runs_;
};

struct NamedColor
{
    std::string_view name;
    Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"white", {1, 1, 1, 1}},        {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},        {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.5f, 0, 1}},    {"purple", {0.63f, 0.13f, 0.94f, 1}},
};

} // namespace

// Accepts a listed name or '#' with 3, 4, 6 or 8 hex digits. out is written just on success, so a
// caller's value survives a failure.
bool ParseColor(std::string_view text, Color& out)
{
    text = Trim(text);
    if (text.empty())
        return false;
    if (text.front() != '#')
    {
        for (const auto& named : kNamedColors)
            if (IEquals(named.name, text))
            {
                out = named.color;
                return true;
            }
        return false;
    }
    text.remove_prefix(1);
    std::vector<int> digits;
    for (char c : text)
    {
        int d = HexDigit(c);
        if (d < 0)
            return false;
        digits.push_back(d);
    }
    // Alpha stays 1 when the text has no digits for it.
    float channels[4] = {1, 1, 1, 1};
    if (digits.size() == 3 || digits.size() == 4)
    {
        for (std::size_t i = 0; i < digits.size(); ++i)
            channels[i] = static_cast<float>(digits[i] * 17) / 255.0f;
    }
    else if (digits.size() == 6 || digits.size() == 8)
    {
        for (std::size_t i = 0; i < digits.size() / 2; ++i)
            channels[i] = static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    }
    else
    {
        return false;
    }
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::vector<RichRun> ParseRichText(std::string_view markup, const RichTextBase& base, const StyleSheet* styles)
{
    Parser parser(base, styles);
    parser.Parse(markup, 0);
    return parser.Take();
}

// No markup is read here, so a '<' stays as it is. Empty text gives no run at all, as
// ParseRichText does for empty markup.
std::vector<RichRun> PlainTextRuns(std::string_view text, const RichTextBase& base)
{
    std::vector<RichRun> runs;
    if (text.empty())
        return runs;
    RichRun run;
    run.text = std::string(text);
    run.color = base.color;
    run.size = base.size;
    run.bold = base.bold;
    runs.push_back(std::move(run));
    return runs;
}

std::string EscapeRichText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        if (c == '<')
            out += "<noparse><</noparse>";
        else
            out += c;
    }
    return out;
}

} // namespace Engine::UI
