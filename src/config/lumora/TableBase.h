#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "config/ConfigError.h"
#include "config/TableDictionary.h"
#include "config/lumora/RowReader.h"

namespace Cfg::Lumora
{

// "lumora_tb" + the class name in lower case: the text resource under "Data/".
std::string TableDocumentName(std::string_view className);
// "Lumora." + the class name as it is spelled.
std::string TableRegistryKey(std::string_view className);

// The shape every table shares: its rows by id and in document order. Each table class exposes
// only the lookups it offers; the rest stay protected.
template <typename Row>
class TableBase
{
public:
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;

    void Resolve(const TableDictionary& dictionary) const
    {
        for (const Row* row : _dataList)
            row->Resolve(dictionary);
    }

    const std::string& DocumentName() const { return documentName_; }

protected:
    TableBase(const nlohmann::json& document, std::string_view className)
        : className_(className), documentName_(TableDocumentName(className))
    {
        if (!document.is_array())
            throw ConfigError(fmt::format("{}: expected an array of rows", documentName_));
        // The rows never move once built, so the pointers in the map and list stay valid.
        rows_.reserve(document.size());
        _dataList.reserve(document.size());
        _dataMap.reserve(document.size());
        RowLocation location{documentName_, 0, {}};
        for (std::size_t i = 0; i < document.size(); ++i)
        {
            location.row = i;
            const Row& row = rows_.emplace_back(document[i], location);
            _dataList.push_back(&row);
            const auto [existing, added] = _dataMap.emplace(row.Id, &row);
            if (!added)
                throw ConfigError(fmt::format("{}: row index {}: key \"id\": duplicate id {}",
                                              documentName_, i, row.Id));
        }
    }

    const Row& GetById(std::int32_t key) const
    {
        const auto it = _dataMap.find(key);
        if (it == _dataMap.end())
            throw ConfigError(fmt::format("Lumora.{} has no row with id {}", className_, key));
        return *it->second;
    }

    const std::vector<const Row*>& DataList() const { return _dataList; }

    const std::unordered_map<std::int32_t, const Row*>& DataMap() const { return _dataMap; }

    // A position in document order, not an id.
    const Row& Item(std::int32_t index) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= _dataList.size())
            throw ConfigError(fmt::format("Lumora.{}: position {} outside 0 to {}", className_,
                                          index, static_cast<std::int64_t>(_dataList.size()) - 1));
        return *_dataList[static_cast<std::size_t>(index)];
    }

    std::string_view className_;
    std::string documentName_;
    std::vector<Row> rows_;
    std::unordered_map<std::int32_t, const Row*> _dataMap;
    std::vector<const Row*> _dataList;
};

} // namespace Cfg::Lumora
