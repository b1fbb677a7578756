/*
 * Defines the table rows of the sign-in rewards and the online-time rewards. Both classes work
 * alike: the static Deserialize function calls the constructor, which hands the JSON node to Read,
 * and VisitFields pairs the keys with the members. The constructors add no check of their own
 * after Read.
 */
#pragma once

#include <cstdint>
#include <string>

#include "config/lumora/RowBase.h"

namespace Cfg::Lumora
{

// The reward of one sign-in day (ids count days from 1).
class SignInData : public RowBase<SignInData>
{
public:
    SignInData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static SignInData DeserializeSignInData(const nlohmann::json& node,
                                            const RowLocation& location = {})
    {
        return SignInData(node, location);
    }

    std::int32_t Id = 0;
    // Stays a plain integer, so this class does not restrict it to the values of a reward
    // enumeration.
    std::int32_t RewardType = 0;
    std::int32_t Value = 0;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("reward_type", row.RewardType);
        visit("value", row.Value);
    }
};

// One online-time reward; the row with Id n has state index n − 1 in the saved record.
class OnlineTimeData : public RowBase<OnlineTimeData>
{
public:
    OnlineTimeData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static OnlineTimeData DeserializeOnlineTimeData(const nlohmann::json& node,
                                                    const RowLocation& location = {})
    {
        return OnlineTimeData(node, location);
    }

    std::int32_t Id = 0;
    std::int32_t Time = 0;
    std::int32_t RewardType = 0;
    std::int32_t Value = 0;
    std::string DescIdt;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        // The strings are the keys of the table data, so a member can be renamed freely but its
        // key cannot.
        visit("id", row.Id);
        visit("time", row.Time);
        visit("reward_type", row.RewardType);
        visit("value", row.Value);
        visit("desc_idt", row.DescIdt);
    }
};

} // namespace Cfg::Lumora
