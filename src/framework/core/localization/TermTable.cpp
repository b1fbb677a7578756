/*
 * Turns CSV text into a lookup from term and language to text. ParseCsv splits the characters into
 * rows of fields without judging them; TermTable::Parse then checks the header and rows and pads
 * each row to the header's width. Find relies on that padding when it indexes a row by language
 * column.
 */
#include "framework/core/localization/TermTable.h"

#include <algorithm>

namespace Corvane
{

std::optional<std::vector<std::vector<std::string>>> ParseCsv(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char c = text[i];
        if (quoted)
        {
            if (c == '"')
            {
                // Inside quotes a doubled quote is one literal quote and a single one ends the
                // quoting, so "a""b" reads as a"b.
                if (i + 1 < text.size() && text[i + 1] == '"')
                {
                    field += '"';
                    ++i;
                }
                else
                {
                    quoted = false;
                }
            }
            else
            {
                field += c;
            }
            continue;
        }
        switch (c)
        {
        case '"':
            quoted = true;
            fieldStarted = true;
            break;
        case ',':
            row.push_back(std::move(field));
            field.clear();
            fieldStarted = true;
            break;
        // Dropped so that CRLF and LF files parse alike; inside quotes it is kept as text.
        case '\r':
            break;
        case '\n':
            // The last field has no comma after it, so it is pushed here. A blank line thus
            // becomes a row with one empty field, which Parse skips.
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
            fieldStarted = false;
            break;
        default:
            field += c;
            fieldStarted = true;
            break;
        }
    }
    if (quoted)
        return std::nullopt;
    // Stores a last row that has no newline after it. fieldStarted is what tells a final "" from
    // no field at all; text ending in a newline adds no extra row.
    if (fieldStarted || !field.empty() || !row.empty())
    {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<TermTable> TermTable::Parse(std::string_view csv, std::string* error)
{
    auto fail = [&](std::string why) -> std::optional<TermTable> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    auto rows = ParseCsv(csv);
    if (!rows)
        return fail("a quoted field is not closed");
    if (rows->empty() || rows->front().empty() || rows->front().front() != "Term")
        return fail("the first row must start with \"Term\"");

    TermTable table;
    const auto& header = rows->front();
    table.languages_.assign(header.begin() + 1, header.end());
    auto english = std::find(table.languages_.begin(), table.languages_.end(), "English");
    // Positions count from the first language, not from the "Term" cell: with Term,German,English
    // the English column is 1.
    table.englishColumn_ = english == table.languages_.end() ? -1 : static_cast<int>(english - table.languages_.begin());

    for (std::size_t r = 1; r < rows->size(); ++r)
    {
        auto& row = (*rows)[r];
        if (row.empty() || (row.size() == 1 && row[0].empty()))
            continue; // blank line
        std::string term = row[0];
        if (term.empty())
            return fail("row " + std::to_string(r + 1) + " has no term");
        // Both sizes include the term cell: under Term,English,German a row of four cells fails,
        // while a row of two is accepted and padded below.
        if (row.size() > header.size())
            return fail("row " + std::to_string(r + 1) + " (" + term + ") has more cells than languages");
        std::vector<std::string> texts(row.begin() + 1, row.end());
        texts.resize(table.languages_.size());
        // emplace leaves an existing entry alone and reports false, which is how a duplicate is
        // noticed. The term is copied, not moved, so the message can still name it.
        if (!table.rows_.emplace(term, std::move(texts)).second)
            return fail("term " + term + " appears twice");
    }
    return table;
}

bool TermTable::HasLanguage(std::string_view column) const
{
    return std::find(languages_.begin(), languages_.end(), column) != languages_.end();
}

// Tries the asked column first, then English. An unknown column falls back just as an empty cell
// does, so a result does not prove that the language exists.
std::optional<std::string> TermTable::Find(std::string_view term, std::string_view column) const
{
    auto row = rows_.find(std::string(term));
    if (row == rows_.end())
        return std::nullopt;
    auto it = std::find(languages_.begin(), languages_.end(), column);
    if (it != languages_.end())
    {
        const std::string& text = row->second[static_cast<std::size_t>(it - languages_.begin())];
        if (!text.empty())
            return text;
    }
    if (englishColumn_ >= 0 && !row->second[static_cast<std::size_t>(englishColumn_)].empty())
        return row->second[static_cast<std::size_t>(englishColumn_)];
    return std::nullopt;
}

} // namespace Corvane
