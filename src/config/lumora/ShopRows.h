/*
 * Holds the row records behind the shop: box odds, store products, assistants and growth fund
 * steps. Each record fills itself on construction by passing its JSON node to Read, which works
 * from the key list in VisitFields. The static Deserialize functions wrap that constructor and
 * supply an empty location when the caller has none.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "config/lumora/ConfigEnums.h"
#include "config/lumora/RowBase.h"

namespace Cfg::Lumora
{

// The quality odds of one gacha box kind.
class GachaBoxData : public RowBase<GachaBoxData>
{
public:
    // Read has to run in this constructor's body and not in a base constructor: the member
    // defaults below are applied after the base is built and would overwrite the values read.
    GachaBoxData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static GachaBoxData DeserializeGachaBoxData(const nlohmann::json& node,
                                                const RowLocation& location = {})
    {
        return GachaBoxData(node, location);
    }

    std::int32_t Id = 0;
    // The Lumora:: prefix is needed because the member has the same name as its type and hides it
    // inside the class.
    Lumora::GachaBoxType GachaBoxType = Lumora::GachaBoxType::Normal;
    // The four weights are relative and need not add up to 100: 6, 3, 1 and 0 give C six draws in
    // ten and leave S out.
    std::int32_t WeightC = 0;
    std::int32_t WeightB = 0;
    std::int32_t WeightA = 0;
    std::int32_t WeightS = 0;

    // Self is deduced as const for the debug text and as mutable for the reader, so one key list
    // serves both.
    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("gacha_box_type", row.GachaBoxType);
        visit("weight_c", row.WeightC);
        visit("weight_b", row.WeightB);
        visit("weight_a", row.WeightA);
        visit("weight_s", row.WeightS);
    }
};

// One store product of the packs and offers, found by its product id.
class GiftPackData : public RowBase<GiftPackData>
{
public:
    GiftPackData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static GiftPackData DeserializeGiftPackData(const nlohmann::json& node,
                                                const RowLocation& location = {})
    {
        return GiftPackData(node, location);
    }

    std::int32_t Id = 0;
    // The table rejects duplicate ids but not duplicate product ids; a search by product id
    // returns the first match.
    std::string IapId;
    // Both halves are floats, so whole numbers stay exact only up to 16,777,216.
    std::vector<glm::vec2> Rewards; // x: a GiftPackRewardType, y: the amount or the assistant id
    std::int32_t Discount = 0;
    float Price = 0.0f;
    std::int32_t PurchaseTime = 0;
    std::int32_t Refresh = 0;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("iap_id", row.IapId);
        visit("rewards", row.Rewards);
        visit("discount", row.Discount);
        visit("price", row.Price);
        visit("purchase_time", row.PurchaseTime);
        visit("refresh", row.Refresh);
    }
};

// A pack reward can refer to one of these rows by its id, so changing an id also affects the packs
// that grant it.
class AssistantData : public RowBase<AssistantData>
{
public:
    AssistantData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static AssistantData DeserializeAssistantData(const nlohmann::json& node,
                                                  const RowLocation& location = {})
    {
        return AssistantData(node, location);
    }

    std::int32_t Id = 0;
    // For example, (1, 2) adds two hours to the cap and (2, 15) gives 15 percent.
    glm::vec2 Effect{0.0f}; // x 1: hours on the offline cap; x 2: percent of permanent profit
    std::int32_t Diamond = 0;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("effect", row.Effect);
        visit("diamond", row.Diamond);
    }
};

// One step of the growth fund; its position in the document is its step index.
class FundData : public RowBase<FundData>
{
public:
    FundData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static FundData DeserializeFundData(const nlohmann::json& node, const RowLocation& location = {})
    {
        return FundData(node, location);
    }

    // Must be unique, but doesn't set the step: a row inserted earlier shifts the later steps even
    // when their ids stay the same.
    std::int32_t Id = 0;
    std::int32_t Rank = 0;
    std::int32_t Diamond = 0;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("rank", row.Rank);
        visit("diamond", row.Diamond);
    }
};

} // namespace Cfg::Lumora
