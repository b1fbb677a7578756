/*
 * Turns a material name into a font to draw with and the metrics to lay out with, using the UI's
 * default pair when the name gives none. Both questions go through Open, which loads the
 * definitions on the first lookup and tries each material's faces once. Definitions and opened
 * fonts sit in one shared state, so replacing a definition also has to drop the font opened from
 * the old one.
 */
#include "engine/ui/FontMaterial.h"

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FontChainMetrics.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI
{

namespace
{

constexpr std::string_view DefinitionsPath = "UI/FontMaterials";

struct Opened
{
    std::shared_ptr<Engine::Font> font;
    // Refers to the font above; being declared after it, the metrics are destroyed first.
    std::unique_ptr<FontChainMetrics> metrics;
    // Tells a failed open from one not yet attempted, so a bad material is logged once and not
    // retried at each lookup.
    bool tried = false;
};

struct State
{
    bool loaded = false;
    std::map<std::string, Engine::UI::FontMaterials::Definition, std::less<>> definitions;
    std::map<std::string, Opened, std::less<>> opened;
};

State& S()
{
    static State state;
    return state;
}

void EnsureLoaded()
{
    State& s = S();
    if (s.loaded)
        return;
    // Set before the read, so a missing or unreadable file is not looked for again until Reset.
    s.loaded = true;
    if (!Resources::Exists(DefinitionsPath))
        return;
    if (const std::string* text = Resources::LoadText(DefinitionsPath))
        FontMaterials::LoadDefinitions(*text);
}

Opened* Open(std::string_view name)
{
    if (name.empty())
        return nullptr;
    EnsureLoaded();
    State& s = S();
    auto definition = s.definitions.find(name);
    if (definition == s.definitions.end())
        return nullptr;
    // Map nodes stay in place, so the returned pointer survives later insertions; it ends when the
    // entry is erased or the map is cleared.
    Opened& opened = s.opened[definition->first];
    if (!opened.tried)
    {
        opened.tried = true;
        opened.font = Engine::Font::Open(definition->second.faces);
        if (opened.font)
            opened.metrics = std::make_unique<FontChainMetrics>(*opened.font);
        else
            Log::Warning("Font material {} has no face that opens; its labels use the default font", definition->first);
    }
    return opened.font ? &opened : nullptr;
}

} // namespace

bool FontMaterials::LoadDefinitions(std::string_view json)
{
    State& s = S();
    // Marked even when the text turns out bad, or the next lookup would read the data file over
    // what the caller passed in.
    s.loaded = true;
    // Exceptions are off here: text that does not parse comes back as a discarded value, and the
    // earlier definitions stay.
    auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("materials") ||
        !document["materials"].is_array())
    {
        Log::Error("Font materials: {} is not a list of materials", DefinitionsPath);
        return false;
    }
    std::map<std::string, Definition, std::less<>> definitions;
    for (const auto& entry : document["materials"])
    {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("faces") ||
            !entry["faces"].is_array())
        {
            Log::Error("Font materials: an entry without a name or faces is left out");
            continue;
        }
        Definition definition{entry["name"].get<std::string>(), {}};
        for (const auto& face : entry["faces"])
            if (face.is_object() && face.contains("path") && face["path"].is_string())
                definition.faces.push_back({face["path"].get<std::string>(),
                                            face.contains("index") && face["index"].is_number_integer() ? face["index"].get<int>() : 0});
        // A repeated name replaces the earlier entry.
        definitions[definition.name] = std::move(definition);
    }
    s.definitions = std::move(definitions);
    s.opened.clear();
    return true;
}

void FontMaterials::Define(Definition definition)
{
    // Loads first, because a load after this point would replace the whole map and lose the new
    // definition.
    EnsureLoaded();
    State& s = S();
    s.opened.erase(definition.name);
    std::string name = definition.name;
    s.definitions[name] = std::move(definition);
}

bool FontMaterials::IsDefined(std::string_view name)
{
    EnsureLoaded();
    return S().definitions.find(name) != S().definitions.end();
}

void FontMaterials::Reset()
{
    State& s = S();
    s.loaded = false;
    s.definitions.clear();
    s.opened.clear();
}

Engine::Font* FontMaterials::DrawFont(std::string_view name)
{
    Opened* opened = Open(name);
    return opened != nullptr ? opened->font.get() : UISystem::DrawFont();
}

const IFontMetrics& FontMaterials::Metrics(std::string_view name)
{
    Opened* opened = Open(name);
    return opened != nullptr ? *opened->metrics : UISystem::FontMetrics();
}

} // namespace Engine::UI
