/*
 * Declares a row read from JSON in its constructor, plus one value derived from it later.
 * VisitFields covers only the table's own keys; the path without its suffix is worked out when
 * PrefabNoSuffix is first called.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/lumora/RowBase.h"

namespace Cfg::Lumora
{

// One customer model.
class PassengerData : public RowBase<PassengerData>
{
public:
    PassengerData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static PassengerData DeserializePassengerData(const nlohmann::json& node,
                                                  const RowLocation& location = {})
    {
        return PassengerData(node, location);
    }

    std::int32_t Id = 0;
    float Speed = 0.0f;
    std::int32_t Weight = 0;
    std::string PrefabPath;

    // The model's resource path: PrefabPath without ".prefab"; unset for an empty PrefabPath.
    const std::optional<std::string>& PrefabNoSuffix() const;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("speed", row.Speed);
        visit("weight", row.Weight);
        visit("prefab_path", row.PrefabPath);
    }

private:
    // Mutable because the const getter fills it. An empty result counts as not yet filled and is
    // derived again. Once it has text, a later change to PrefabPath does not reach it.
    mutable std::optional<std::string> prefabNoSuffix;
};

} // namespace Cfg::Lumora
