#pragma once

#include "framework/app/record/RecordData.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Corvane
{

// A saved text that does not read as a record: the message names the member and what was wrong.
class RecordReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The saved form of the record: one JSON object of its saved members under their own names,
// the private saved members included, and the properties "Cash", "Diamond" and "ClaimedCount".
//
// Reading starts from a constructed record, so a member missing from the text keeps its default,
// and assigns what the text holds. Members the record does not know are ignored. The values are
// outside input: a number beyond 32 bits, a fraction where a whole number belongs, a non-finite
// float, a text that is no date-time or any other wrong kind fails the whole read. "ClaimedCount"
// is never read back. "Cash" and "Diamond" go through their setters (capping and broadcasting)
// only once the whole text has read, so a text that fails never announces its values.
class RecordSerializer
{
public:
    static constexpr int Indent = 2;

    static nlohmann::ordered_json ToJson(const RecordData& record);
    // The indented text written to the save file.
    static std::string Serialize(const RecordData& record);

    // Throws RecordReadError.
    static RecordData FromJson(const nlohmann::ordered_json& json);
    // None for a text that is no JSON or does not read as a record; the reason goes to error.
    static std::optional<RecordData> Deserialize(std::string_view text, std::string* error = nullptr);
};

} // namespace Corvane
