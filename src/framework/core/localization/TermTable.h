#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvane
{

// The localisation term table: UTF-8 CSV (RFC 4180 quoting), first row "Term" then one column
// per language named as the DefaultLanguage members; each further row a term and its texts.
class TermTable
{
public:
    // None (and the reason in error) when the text is not such a table.
    static std::optional<TermTable> Parse(std::string_view csv, std::string* error = nullptr);

    const std::vector<std::string>& Languages() const { return languages_; }
    bool HasLanguage(std::string_view column) const;
    // The term's text in the column; an empty cell reads the English text. None when the term is
    // not in the table (or has no text at all).
    std::optional<std::string> Find(std::string_view term, std::string_view column) const;
    std::size_t TermCount() const { return rows_.size(); }

private:
    std::vector<std::string> languages_;
    int englishColumn_ = -1;
    std::unordered_map<std::string, std::vector<std::string>> rows_;
};

// Splits RFC 4180 CSV into rows of fields; none when a quoted field is not closed.
std::optional<std::vector<std::vector<std::string>>> ParseCsv(std::string_view text);

} // namespace Corvane
