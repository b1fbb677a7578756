#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "config/TableDictionary.h"
#include "config/lumora/RowReader.h"

namespace Cfg::Lumora
{

// Shared by every row record: reading through the record's key description, its one-line debug
// text, and the second pass of the registry, which no row of this schema needs.
template <typename Derived>
class RowBase
{
public:
    std::string ToString() const { return DebugTextWriter::Render(static_cast<const Derived&>(*this)); }
    void Resolve(const TableDictionary&) const {}

protected:
    void Read(const nlohmann::json& node, const RowLocation& location)
    {
        RowReader reader(node, location);
        Derived::VisitFields(static_cast<Derived&>(*this), reader);
    }
};

} // namespace Cfg::Lumora
