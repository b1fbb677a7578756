#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"

// Lays a page template's labels out in one language with the font the window draws with and
// tells which of them do not fit their boxes. Only the template's rectangles and labels are
// built, so no page code runs: a label is checked with the text its template gives it (its
// term's text in the language, or its own text), and a term that takes arguments is filled
// with plausible ones. Texts a page puts on a label from a term its template does not name are
// out of its sight.
class PageTextFit
{
public:
    struct Overflow
    {
        std::string page;
        std::string widget; // object path below the page's root
        std::string language;
        std::string text;
        std::string what; // "wider", "taller", "breaks a word"
        float width = 0;
        float height = 0;
        float boxWidth = 0;
        float boxHeight = 0;
    };

    // Builds the template's rectangles and labels under parent.
    PageTextFit(std::string page, const nlohmann::ordered_json& document, Engine::SceneObject* parent);

    // The labels that do not fit with the language current in the localisation facility; the
    // language's display name goes into each finding. Sample arguments by term fill the terms
    // that take them; other terms take a plausible default.
    std::vector<Overflow> Check(const std::string& languageName, bool english,
                                const std::map<std::string, std::vector<std::string>>& samples) const;

    std::size_t LabelCount() const { return labels_.size(); }
    static std::string Describe(const Overflow& overflow);

private:
    struct Label
    {
        Engine::SceneObject* object = nullptr;
        std::string path;
        std::string term;
        std::string ownText;
        std::string englishMaterial;
        std::string material;
    };
    void Collect(const nlohmann::ordered_json& node, const std::string& path, Engine::SceneObject* object);

    std::string page_;
    Engine::SceneObject* root_ = nullptr;
    std::vector<Label> labels_;
};
