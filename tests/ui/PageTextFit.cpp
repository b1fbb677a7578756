/*
 * Finds labels whose text does not fit their box in a given language. The constructor instantiates
 * a reduced copy of the page, then walks the page document and the created objects side by side to
 * collect the labels. Each check puts the translated text and its font material on those live
 * labels, lays them out and compares the measured size with the box. Translations come from the
 * localization manager's current language, so the caller has to switch it first; the language name
 * passed in only goes into the report.
 */
#include "PageTextFit.h"

#include <fmt/format.h>

#include "engine/resources/Template.h"
#include "engine/ui/FontMaterial.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "framework/core/localization/CompositeFormat.h"
#include "framework/core/localization/LocalizationManager.h"

namespace
{

using Json = nlohmann::ordered_json;

// What a page shows when it fills a number in: the formatters' shortened amounts stay this short.
const std::vector<std::string> DefaultSamples{"12,345", "12,345", "12,345", "12,345"};

// Returns the first component of the type, or null. The pointer leads into the document and is
// valid only as long as that is.
const Json* ComponentOf(const Json& node, std::string_view type)
{
    if (!node.contains("components"))
        return nullptr;
    for (const Json& component : node["components"])
        if (component.value("type", "") == type)
            return &component;
    return nullptr;
}

// The node with only what places and draws its labels: rectangles and texts.
Json LayoutOnly(const Json& node)
{
    Json out = Json::object();
    for (const char* member : {"name", "layer", "active", "transform"})
        if (node.contains(member))
            out[member] = node[member];
    out["components"] = Json::array();
    if (node.contains("components"))
        for (const Json& component : node["components"])
        {
            const std::string type = component.value("type", "");
            if (type == "UiRect" || type == "Text")
                out["components"].push_back(component);
        }
    if (node.contains("children"))
    {
        out["children"] = Json::array();
        // Every child is kept, even one without a label: Collect pairs document children with
        // created ones by position.
        for (const Json& child : node["children"])
            out["children"].push_back(LayoutOnly(child));
    }
    return out;
}

// One cut for all scripts: U+4ECA counts as wide, Latin letters do not.
bool IsWide(char32_t cp) { return cp >= 0x2E80; }

// The widest piece of the label the layout may not break: a run of letters between spaces or
// line breaks (a wide script breaks anywhere).
float WidestWord(const std::vector<Engine::UI::RichRun>& runs, const Engine::UI::IFontMetrics& metrics)
{
    float widest = 0;
    // Carried over from run to run, because a change of style or a sprite inside a word gives the
    // layout no place to break.
    float word = 0;
    for (const Engine::UI::RichRun& run : runs)
    {
        if (run.isSprite)
        {
            word += run.size;
            continue;
        }
        for (char32_t cp : Engine::UI::DecodeUtf8(run.text))
        {
            if (cp == U' ' || cp == U'\n' || IsWide(cp))
            {
                widest = std::max(widest, word);
                // A wide character ends the word before it and starts a new piece, to which
                // letters right after it are added. With letters 10 wide and wide characters 20,
                // "AB今CD" splits into 20 and 40.
                word = IsWide(cp) ? metrics.Advance(cp, run.size, run.bold) : 0;
                continue;
            }
            word += metrics.Advance(cp, run.size, run.bold);
        }
    }
    // The last word has no space after it to close it, so it is compared here.
    return std::max(widest, word);
}

} // namespace

PageTextFit::PageTextFit(std::string page, const Json& document, Engine::SceneObject* parent) : page_(std::move(page))
{
    const auto layout = Engine::Template::FromJson(page_, LayoutOnly(document));
    // Without a layout no label is collected, and Check then finds nothing.
    if (!layout)
        return;
    root_ = layout->CreateInstance(parent);
    if (root_ != nullptr)
        Collect(document, "", root_);
}

// Reads from the full document, since the term and material components were left out of the
// instance. Paths leave out the root's name: the root is ".", a grandchild "Panel/Price".
void PageTextFit::Collect(const Json& node, const std::string& path, Engine::SceneObject* object)
{
    if (const Json* text = ComponentOf(node, "Text"))
    {
        Label label;
        label.object = object;
        label.path = path.empty() ? "." : path;
        label.ownText = text->value("text", "");
        label.material = text->value("fontMaterial", "");
        if (const Json* term = ComponentOf(node, "TermText"))
            label.term = term->value("term", "");
        // Read after TermText, so on a node with both components this term wins.
        if (const Json* term = ComponentOf(node, "Localize"))
            label.term = term->value("Term", "");
        if (const Json* updater = ComponentOf(node, "FontMatUpdater"))
            label.englishMaterial = updater->value("mat", "");
        labels_.push_back(std::move(label));
    }
    if (!node.contains("children"))
        return;
    const auto& children = object->Children();
    std::size_t index = 0;
    for (const Json& child : node["children"])
    {
        // Stops if the instance has fewer children than the document, as the index would run past
        // the end.
        if (index >= children.size())
            break;
        const std::string name = child.value("name", "");
        Collect(child, path.empty() ? name : path + "/" + name, children[index]);
        ++index;
    }
}

std::vector<PageTextFit::Overflow> PageTextFit::Check(const std::string& languageName, bool english,
                                                      const std::map<std::string, std::vector<std::string>>& samples) const
{
    std::vector<Overflow> found;
    for (const Label& label : labels_)
    {
        std::string shown = label.ownText;
        if (!label.term.empty())
        {
            const std::optional<std::string> translation = Corvane::LocalizationManager::GetTranslation(label.term);
            // An unknown term is measured by its own name.
            shown = translation.value_or(label.term);
            if (shown.find('{') != std::string::npos)
            {
                auto sample = samples.find(label.term);
                // The four default values cover {0} to {3}. If formatting fails, the text is
                // measured with its placeholders still in it.
                const std::vector<std::string>& values = sample != samples.end() ? sample->second : DefaultSamples;
                std::vector<Corvane::LocArg> args(values.begin(), values.end());
                shown = Corvane::CompositeFormat::Format(shown, args).value_or(shown);
            }
        }
        if (shown.empty())
            continue;
        auto* text = label.object->GetComponent<Engine::UI::Text>();
        // Text and material are both set before the layout is asked for, and on every call, so a
        // label that is measured keeps nothing from the language before.
        text->text = shown;
        text->fontMaterial = english && !label.englishMaterial.empty() ? label.englishMaterial : label.material;
        const glm::vec2 box = Engine::UI::RectOf(*label.object).Size();
        const Engine::UI::TextLayout& layout = text->Layout();
        // Tolerates half a unit of rounding: in a box 100 wide, 100.4 passes and 100.6 is
        // reported.
        const float slack = 0.5f;
        Overflow overflow{page_, label.path, languageName, shown, "", layout.preferredWidth, layout.preferredHeight, box.x, box.y};
        // The gap below the last line is no ink: a single line as tall as its letters fits.
        const Engine::UI::IFontMetrics& metrics = Engine::UI::FontMaterials::Metrics(text->fontMaterial);
        // With font size 20 and line height 24 the gap is 4, so a line measured 24 high fits a box
        // of 20. A line height below the font size counts as no gap.
        const float lastGap = std::max(0.0f, metrics.LineHeight(text->fontSize) - text->fontSize);
        if (layout.preferredWidth > box.x + slack)
            overflow.what = "wider";
        else if (layout.preferredHeight - lastGap > box.y + slack)
            overflow.what = "taller";
        else if (text->wrap)
        {
            const float word = WidestWord(text->Runs(), metrics);
            if (word > box.x + slack)
            {
                overflow.what = "breaks a word";
                overflow.width = word;
            }
        }
        if (!overflow.what.empty())
            found.push_back(std::move(overflow));
    }
    return found;
}

std::string PageTextFit::Describe(const Overflow& o)
{
    // Sizes are rounded to whole numbers, so a width of 100.4 in a box of 99.8 is reported but
    // reads as 100 in 100.
    return fmt::format("{} {} [{}]: \"{}\" {} than its box ({:.0f} x {:.0f} in {:.0f} x {:.0f})", o.page, o.widget,
                       o.language, o.text, o.what == "breaks a word" ? "breaks a word, wider" : o.what, o.width,
                       o.height, o.boxWidth, o.boxHeight);
}
