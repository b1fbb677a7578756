#pragma once

#include <cstdint>
#include <string>

#include "config/lumora/RowBase.h"

namespace Cfg::Lumora
{

// Cars and buses share their keys: a model, its speed, its weight in the draw of the next
// vehicle and the customers it brings.
template <typename Derived>
class VehicleRow : public RowBase<Derived>
{
public:
    std::int32_t Id = 0;
    float Speed = 0.0f;
    std::int32_t Weight = 0;
    std::int32_t PassengerCount = 0;
    std::string PrefabPath;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("speed", row.Speed);
        visit("weight", row.Weight);
        visit("passenger_count", row.PassengerCount);
        visit("prefab_path", row.PrefabPath);
    }
};

class CarData : public VehicleRow<CarData>
{
public:
    CarData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static CarData DeserializeCarData(const nlohmann::json& node, const RowLocation& location = {})
    {
        return CarData(node, location);
    }
};

class BusData : public VehicleRow<BusData>
{
public:
    BusData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static BusData DeserializeBusData(const nlohmann::json& node, const RowLocation& location = {})
    {
        return BusData(node, location);
    }
};

} // namespace Cfg::Lumora
