/*
 * Keeps the term table, the current language and the language-change listeners in one process-wide
 * state. Lookups load the table on first use, then go from the facility's language name to a table
 * column through kCodes. Setting a language updates name, code and font cut before listeners run,
 * so they read the new values. None of this takes a lock.
 */
#include "framework/core/localization/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "framework/core/DefaultLanguage.h"
#include "framework/core/ResourcesManager.h"

namespace Corvane
{

namespace
{

struct State
{
    std::optional<TermTable> table;
    // Set even when loading fails, so a missing table is reported once instead of at each lookup.
    bool loadTried = false;
    std::string current = "English";
    std::string code = "en";
    std::vector<std::pair<int, std::function<void()>>> listeners;
    // Starts at 1 because LanguageChangedListener uses 0 for "not listening".
    int nextListener = 1;
};

State& S()
{
    static State state;
    return state;
}

struct Carried
{
    DefaultLanguage language;
    std::string_view code;
};

// Joins the three namings of a language: the enum gives the facility name and the table column,
// the row gives the code. A language without a row here is not found as supported, even if the
// table has its column.
constexpr std::array<Carried, 13> kCodes{{
    {DefaultLanguage::Chinese_Traditional, "zh-TW"}, {DefaultLanguage::English, "en"},
    {DefaultLanguage::French, "fr"},                 {DefaultLanguage::German, "de"},
    {DefaultLanguage::Italian, "it"},                {DefaultLanguage::Portuguese, "pt"},
    {DefaultLanguage::Spanish, "es"},                {DefaultLanguage::Japanese, "ja"},
    {DefaultLanguage::Malay, "ms"},                  {DefaultLanguage::Indonesian, "id"},
    {DefaultLanguage::Russian, "ru"},                {DefaultLanguage::Chinese_Simplified, "zh-CN"},
    {DefaultLanguage::Korean, "ko"},
}};

// The table column of a facility language name, empty when the table does not carry it.
std::string ColumnOf(std::string_view name)
{
    for (const auto& carried : kCodes)
        if (LocalizationLanguageName(carried.language) == name)
            return std::string(DefaultLanguageName(carried.language));
    return {};
}

// Han characters are drawn in the cut of the language that reads them; languages that use none
// keep the Simplified cut for the odd Chinese text, such as the debug console's.
void UseFontCutOf(std::string_view name)
{
    const std::string column = ColumnOf(name);
    Engine::Font::CjkCut cut = Engine::Font::CjkCut::SimplifiedChinese;
    if (column == DefaultLanguageName(DefaultLanguage::Japanese))
        cut = Engine::Font::CjkCut::Japanese;
    else if (column == DefaultLanguageName(DefaultLanguage::Korean))
        cut = Engine::Font::CjkCut::Korean;
    else if (column == DefaultLanguageName(DefaultLanguage::Chinese_Traditional))
        cut = Engine::Font::CjkCut::TraditionalChinese;
    Engine::Font::UseCjkCut(cut);
}

} // namespace

void LocalizationManager::EnsureLoaded()
{
    State& s = S();
    if (s.table || s.loadTried)
        return;
    // Set before the attempt, since LoadTable leaves the flag alone when parsing fails.
    s.loadTried = true;
    if (auto text = ResourcesManager::LoadText("Loc/Terms"))
        LoadTable(*text);
    else
        Engine::Log::Error("LocalizationManager: the term table Loc/Terms is missing");
}

bool LocalizationManager::LoadTable(std::string_view csv)
{
    std::string error;
    auto table = TermTable::Parse(csv, &error);
    // On failure the table loaded before, if there was one, stays in use.
    if (!table)
    {
        Engine::Log::Error("LocalizationManager: Loc/Terms cannot be read: {}", error);
        return false;
    }
    S().table = std::move(table);
    S().loadTried = true;
    return true;
}

std::optional<LocalizationManager::Language> LocalizationManager::FindSupportedLanguage(std::string_view name)
{
    EnsureLoaded();
    // A match needs both the facility name in kCodes and the column in the loaded table; without a
    // table nothing is supported.
    auto carriedBy = [](std::string_view wanted) -> std::optional<Language> {
        for (const auto& carried : kCodes)
        {
            std::string_view facilityName = LocalizationLanguageName(carried.language);
            if (facilityName == wanted && S().table && S().table->HasLanguage(DefaultLanguageName(carried.language)))
                return Language{std::string(facilityName), std::string(carried.code)};
        }
        return std::nullopt;
    };
    // The full name goes first, because "Chinese (Simplified)" is a language of its own and
    // cutting it would leave "Chinese". "English (Canada)" fails here, is cut at position 7 and
    // matches as "English".
    if (auto exact = carriedBy(name))
        return exact;
    std::size_t region = name.find(" (");
    if (region != std::string_view::npos)
        return carriedBy(name.substr(0, region));
    return std::nullopt;
}

std::vector<std::string> LocalizationManager::EnabledLanguageNames()
{
    EnsureLoaded();
    std::vector<std::string> names;
    if (!S().table)
        return names;
    // Columns that name no known language, or one without a facility name, are skipped.
    for (const std::string& column : S().table->Languages())
        if (auto language = DefaultLanguageFromName(column); language && !LocalizationLanguageName(*language).empty())
            names.emplace_back(LocalizationLanguageName(*language));
    return names;
}

const std::string& LocalizationManager::CurrentLanguage() { return S().current; }
const std::string& LocalizationManager::CurrentLanguageCode() { return S().code; }

namespace
{

// Walks a copy, since a callback may change the live list and invalidate its iterators. Each id is
// checked against the live list just before its call: if the first listener removes the second,
// the second is skipped, which matters because callbacks capture component pointers that may be
// gone by then.
void TellLanguageChanged()
{
    // A listener may add or remove listeners; those added now hear the next change.
    const auto listeners = S().listeners;
    for (const auto& [id, listener] : listeners)
    {
        const auto& current = S().listeners;
        const bool stillThere = std::any_of(current.begin(), current.end(), [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere && listener)
            listener();
    }
}

} // namespace

// Clears the code, as a bare name brings none. Listeners hear about a changed name only: setting
// "English" in the initial state empties the code but notifies nobody.
void LocalizationManager::SetCurrentLanguage(std::string_view name)
{
    const bool changed = S().current != name;
    S().current = std::string(name);
    S().code.clear();
    UseFontCutOf(name);
    if (changed)
        TellLanguageChanged();
}

void LocalizationManager::SetCurrentLanguage(const Language& language)
{
    // Compared before the assignment below overwrites the old name; a change of code alone is not
    // announced.
    const bool changed = S().current != language.name;
    S().current = language.name;
    S().code = language.code;
    UseFontCutOf(language.name);
    if (changed)
        TellLanguageChanged();
}

int LocalizationManager::AddLanguageChangedListener(std::function<void()> listener)
{
    // Ids count upwards and are not handed out again on removal, so a stale id does not remove a
    // later listener.
    const int id = S().nextListener++;
    S().listeners.emplace_back(id, std::move(listener));
    return id;
}

void LocalizationManager::RemoveLanguageChangedListener(int id)
{
    std::erase_if(S().listeners, [id](const auto& entry) { return entry.first == id; });
}

std::optional<std::string> LocalizationManager::GetTranslation(std::string_view term)
{
    EnsureLoaded();
    const State& s = S();
    if (!s.table)
        return std::nullopt;
    // A current language outside kCodes, such as "Dutch", has no column and reads the English one.
    std::string column = ColumnOf(s.current);
    return s.table->Find(term, column.empty() ? "English" : column);
}

} // namespace Corvane
