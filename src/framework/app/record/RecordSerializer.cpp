/*
 * Turns a RecordData into JSON text and back. One Visit list per saved type names its members, and
 * the visitor passed to it decides what happens: Writer builds a JSON tree, TextWriter appends
 * text straight to a string, Reader fills members from a parsed tree. Serialize takes the
 * TextWriter path. Deserialize parses, reads into a new record and then runs the collected setters
 * for cash and diamond. A failed read throws RecordReadError with the path of the value, which
 * Deserialize turns into an empty result and a message.
 */
#include "framework/app/record/RecordSerializer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvane
{

namespace
{

using Json = nlohmann::ordered_json;

// Where a value sits in the saved text; the path is spelled out only when a read fails.
struct Where
{
    // The links live on the stack of the nested Read calls, so a Where is valid only during the
    // read that made it.
    const Where* parent = nullptr;
    std::string_view name;

    // Walks up to the root first and joins the names with dots: an unnamed root, then "a", then
    // "2" gives "a.2". The root alone has no name and is reported as "record".
    std::string Path() const
    {
        std::string path = parent ? parent->Path() : std::string();
        if (!name.empty())
        {
            if (!path.empty())
                path += '.';
            path += name;
        }
        return path.empty() ? std::string("record") : path;
    }
};

// The path is copied into the exception here, while the chain of Where links still exists;
// unwinding destroys it.
[[noreturn]] void Fail(const Where& where, std::string_view what)
{
    throw RecordReadError(where.Path() + ": " + std::string(what));
}

// The library says "number" for whole and fractional values alike, so 1.5 in an integer's place is
// reported as "whole number expected, found number".
const char* KindName(const Json& json)
{
    return json.type_name();
}

[[noreturn]] void FailKind(const Where& where, const Json& json, std::string_view wanted)
{
    Fail(where, std::string(wanted) + " expected, found " + KindName(json));
}

// Accepts a key only when from_chars consumes all of it: "12" gives 12, "12a" stops early,
// "2147483648" is out of range, and an empty key or a leading "+" or space is refused.
std::int32_t ParseIntKey(std::string_view text, const Where& where)
{
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        Fail(where, "key \"" + std::string(text) + "\" is not a 32-bit whole number");
    return value;
}

} // namespace

// The member lists of the saved types, shared by the writer and the reader so that both always
// agree on the names. R is the record type, const when writing.
struct RecordSerializerAccess
{
    // The order of these lines is the order of the members in the file, and the quoted names are
    // the file format. Reader skips names it does not find and ignores unknown ones, so a member
    // can be added freely, but after a change to a quoted name, values saved under the earlier
    // name are dropped without an error.
    template <class V, class R>
    static void Visit(V& v, R& r)
        requires std::is_same_v<std::remove_const_t<R>, RecordData>
    {
        v("diamondAdCount", r.diamondAdCount);
        v("lastAccBuildAdTimes", r.lastAccBuildAdTimes);
        v("AccBuildAdCounts", r.AccBuildAdCounts);
        v("QuickPassDuration", r.QuickPassDuration);
        v("analytics", r.analytics);
        v("exProfitPermanent", r.exProfitPermanent);
        v("maxOffLineDuration", r.maxOffLineDuration);
        v("Assistants", r.Assistants);
        v("boostProfitEndTime", r.boostProfitEndTime);
        v("eliteManagerRecordDatas", r.eliteManagerRecordDatas);
        v("collectionRecordDatas", r.collectionRecordDatas);
        v("lastSynDate", r.lastSynDate);
        v("firstLoginDate", r.firstLoginDate);
        v("GameHour", r.GameHour);
        v("GameMinute", r.GameMinute);
        v("cinemaName", r.cinemaName);
        v("attPopDailyState", r.attPopDailyState);
        v("unlockedSpecialFacilityIds", r.unlockedSpecialFacilityIds);
        v("districtRecordData", r.districtRecordData);
        v("commonKeyCount", r.commonKeyCount);
        v("rareKeyCount", r.rareKeyCount);
        v("epicKeyCount", r.epicKeyCount);
        v("MovieRecordData", r.MovieRecordData);
        v("NoviceStates", r.NoviceStates);
        v("SeasonPassState", r.SeasonPassState);
        v("SeasonStartTime", r.SeasonStartTime);
        v("IsPaidPassEnable", r.IsPaidPassEnable);
        v("CurrentSeasonID", r.CurrentSeasonID);
        v("CurrentSeasonLevel", r.CurrentSeasonLevel);
        v("SeasonTotalEXP", r.SeasonTotalEXP);
        v("CurrentSeasonLevelEXP", r.CurrentSeasonLevelEXP);
        v("FreeSeasonReward", r.FreeSeasonReward);
        v("PaidSeasonReward", r.PaidSeasonReward);
        v("StarSpawnCount", r.StarSpawnCount);
        v("lastRefreshOpenBoxTime", r.lastRefreshOpenBoxTime);
        v("lastOpenBoxTime", r.lastOpenBoxTime);
        v("freeBoxCount", r.freeBoxCount);
        v("nextShopwindowAutoRefreshTime", r.nextShopwindowAutoRefreshTime);
        v("shopwindowMovies", r.shopwindowMovies);
        v("shopwindowAdRefreshCount", r.shopwindowAdRefreshCount);
        v("shopwindowDiscountLeft", r.shopwindowDiscountLeft);
        v("shopwindowRefreshTotalTimes", r.shopwindowRefreshTotalTimes);
        v("giftPacksBuyCountLeft", r.giftPacksBuyCountLeft);
        v("isNoAds", r.isNoAds);
        v("isFundUnlock", r.isFundUnlock);
        v("fundGettedInfos", r.fundGettedInfos);
        v("isOnlyOncePackShowed", r.isOnlyOncePackShowed);
        v("endOnlyOncePackTime", r.endOnlyOncePackTime);
        v("lastMoviesPackTime", r.lastMoviesPackTime);
        v("lastSignInDate", r.lastSignInDate);
        v("signInDaysTotal", r.signInDaysTotal);
        v("isSignInToday", r.isSignInToday);
        v("dailyFirstSignInPopped", r.dailyFirstSignInPopped);
        v("onlineTime", r.onlineTime);
        v("onlineTimeRewardStates", r.onlineTimeRewardStates);
        v("MaxNormalTaskIndex", r.MaxNormalTaskIndex);
        v("AdTaskIndex", r.AdTaskIndex);
        v("IsCurAdTaskClaimed", r.IsCurAdTaskClaimed);
        v("NextAdTaskFreshTime", r.NextAdTaskFreshTime);
        v("CurTaskIndex", r.CurTaskIndex);
        // On reading, these two are assigned through their setters instead of directly. The
        // writers ignore the setter argument and save the field.
        v.Property("Cash", r.cash, &RecordData::SetCash);
        v.Property("Diamond", r.diamond, &RecordData::SetDiamond);
    }

    template <class V, class R>
    static void Visit(V& v, R& r)
        requires std::is_same_v<std::remove_const_t<R>, DistrictRecordData>
    {
        v("DistrictState", r.DistrictState);
        v("BuildCompleteTime", r.BuildCompleteTime);
        v("facilitiesLevel", r.facilitiesLevel);
    }

    template <class V, class R>
    static void Visit(V& v, R& r)
        requires std::is_same_v<std::remove_const_t<R>, MovieRecordData>
    {
        v("MovieId", r.MovieId);
        v("IsUnlocked", r.IsUnlocked);
        v("Level", r.Level);
        v("DebrisCount", r.DebrisCount);
        v("IsTodayPlayed", r.IsTodayPlayed);
        v("EliteRoomIndex", r.EliteRoomIndex);
        v("ScreeningRoomIndex", r.ScreeningRoomIndex);
        v("Clock", r.Clock);
        v("IsNew", r.IsNew);
    }

    template <class V, class R>
    static void Visit(V& v, R& r)
        requires std::is_same_v<std::remove_const_t<R>, EliteManagerRecordData>
    {
        v("id", r.id);
        v("isUnlock", r.isUnlock);
        v("level", r.level);
        v("pieceCount", r.pieceCount);
        v("isNew", r.isNew);
    }

    template <class V, class R>
    static void Visit(V& v, R& r)
        requires std::is_same_v<std::remove_const_t<R>, CollectionRecordData>
    {
        v("id", r.id);
        v("isUnlock", r.isUnlock);
        v("level", r.level);
    }

    template <class V, class R>
    static void Visit(V& v, R& r)
        requires std::is_same_v<std::remove_const_t<R>, SeasonReward>
    {
        v("levelListInternal", r.levelListInternal);
        // The count is computed by a call and has no member to load into: it goes into the file,
        // but Reader ignores it and the list alone carries the state.
        v.WriteOnly("ClaimedCount", r.ClaimedCount());
    }

    template <class V, class R>
    static void Visit(V& v, R& r)
        requires std::is_same_v<std::remove_const_t<R>, ShopwindowMovieData>
    {
        v("id", r.id);
        v("isDiscount", r.isDiscount);
        v("isBuy", r.isBuy);
        v("movieQualityType", r.movieQualityType);
    }

    // The record overloads of ToJson, Write and Read accept only these types, so a new saved type
    // needs an entry here as well as its own Visit list.
    template <class T>
    static constexpr bool IsRecordType =
        std::is_same_v<T, RecordData> || std::is_same_v<T, DistrictRecordData> ||
        std::is_same_v<T, MovieRecordData> || std::is_same_v<T, EliteManagerRecordData> ||
        std::is_same_v<T, CollectionRecordData> || std::is_same_v<T, SeasonReward> ||
        std::is_same_v<T, ShopwindowMovieData>;

    // ---------------- writing ----------------

    // Names written into one object are unique (the members of a record, the keys of a map), so a
    // member is appended without looking for an earlier one of its name: a lookup would make a
    // record of many facilities cost the square of their number.
    static void Append(Json& object, std::string name, Json value)
    {
        // ordered_json keeps an object as a vector of pairs, and its own emplace scans for the
        // name first; the cast reaches the plain vector append. A name added twice would therefore
        // appear twice in the output.
        auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
        members.emplace_back(std::move(name), std::move(value));
    }

    // Visitor that appends to an object the caller has already created; it holds a reference, so
    // it must not outlive that object.
    struct Writer
    {
        Json& out;

        template <class T>
        void operator()(const char* name, const T& value)
        {
            if constexpr (requires { value.has_value(); })
            {
                // Absent optional members are left out of the text altogether.
                if (value.has_value())
                    Append(out, name, ToJson(*value));
            }
            else
            {
                Append(out, name, ToJson(value));
            }
        }
        template <class Setter>
        void Property(const char* name, std::int32_t value, Setter)
        {
            Append(out, name, value);
        }
        void WriteOnly(const char* name, std::int32_t value) { Append(out, name, value); }
    };

    static Json ToJson(std::int32_t value) { return value; }
    static Json ToJson(bool value) { return value; }
    static Json ToJson(const std::string& value) { return value; }
    static Json ToJson(const Engine::DateTime& value) { return value.ToRoundTripText(); }
    static Json ToJson(float value)
    {
        if (!std::isfinite(value))
        {
            // A non-finite value would be written as null and make the whole file unreadable.
            Engine::Log::Warning("RecordSerializer: a non-finite number is saved as 0");
            return 0.0;
        }
        // Widening is exact, so 0.1f is saved as 0.10000000149011612 and narrows back to the same
        // float on reading.
        return static_cast<double>(value);
    }
    // Enumerators are saved by number, so renumbering an enum changes the meaning of files already
    // written.
    template <class E>
        requires std::is_enum_v<E>
    static Json ToJson(E value)
    {
        return static_cast<std::int32_t>(value);
    }
    template <class T>
        requires IsRecordType<T>
    static Json ToJson(const T& value)
    {
        Json out = Json::object();
        Writer writer{out};
        Visit(writer, value);
        return out;
    }
    // Matches vector-like containers. Strings also have begin and value_type, and maps have
    // key_type, so both are excluded and left to their own overloads.
    template <class Seq>
        requires requires(const Seq& s) { s.begin(); typename Seq::value_type; } &&
                 (!std::is_same_v<Seq, std::string>) && (!requires { typename Seq::key_type; })
    static Json ToJson(const Seq& items)
    {
        Json out = Json::array();
        for (const auto& item : items)
            out.push_back(ToJson(item));
        return out;
    }
    template <class K, class T>
    static Json ToJson(const std::map<K, T>& items)
    {
        Json out = Json::object();
        // The keys are const inside that vector, so each regrowth would have to copy them;
        // reserving once avoids this.
        out.get_ref<Json::object_t&>().reserve(items.size());
        for (const auto& [key, item] : items)
        {
            // JSON allows only text as a member name, so whole-number keys are spelled in decimal;
            // ParseIntKey reverses this on reading.
            if constexpr (std::is_same_v<K, std::string>)
                Append(out, key, ToJson(item));
            else
                Append(out, std::to_string(key), ToJson(item));
        }
        return out;
    }

    // ---------------- writing the text ----------------

    // The same text as the tree above dumped with the file's indent, written straight into one
    // string: a save is written every few seconds of play and the tree cost most of it. Numbers
    // and texts that need escaping are spelled by the JSON library itself, so both agree to the
    // byte.
    struct TextWriter
    {
        std::string& out;
        // Nesting level of the members themselves, one more than that of the bracket enclosing
        // them.
        int depth = 0;
        // True until the first member is written. It selects the separator and tells Close whether
        // the bracket needs a line of its own.
        bool empty = true;

        // Writes the separator, indentation, quoted name and colon; the caller must append the
        // value right after.
        void Member(std::string_view name)
        {
            // The comma goes before a member instead of after it, so skipping an absent optional
            // at the end leaves no trailing comma.
            const std::string_view lead = empty ? std::string_view("\n") : std::string_view(",\n");
            empty = false;
            // Escaping changes the length of the name, so such a name cannot use the precomputed
            // size below.
            if (!IsPlain(name))
            {
                out += lead;
                Indentation(out, depth);
                Text(out, name);
                out += ": ";
                return;
            }
            const std::size_t indent = static_cast<std::size_t>(depth * RecordSerializer::Indent);
            // A save names a few hundred members: each is written in one go rather than in five
            // appends.
            const std::size_t at = out.size();
            // The 4 stands for two quotes, the colon and the space. A second member "id" takes 2
            // for the lead, then the indent, 2 for the name and these 4; the writes below must
            // fill exactly that many bytes.
            out.resize(at + lead.size() + indent + name.size() + 4);
            // Taken after the resize, which may have moved the buffer.
            char* to = out.data() + at;
            to = std::copy(lead.begin(), lead.end(), to);
            to = std::fill_n(to, indent, ' ');
            *to++ = '"';
            to = std::copy(name.begin(), name.end(), to);
            *to++ = '"';
            *to++ = ':';
            *to = ' ';
        }
        template <class T>
        void operator()(const char* name, const T& value)
        {
            if constexpr (requires { value.has_value(); })
            {
                // Tested before Member is called, because a name once written must be followed by
                // a value.
                if (!value.has_value())
                    return;
                Member(name);
                Write(out, *value, depth);
            }
            else
            {
                Member(name);
                Write(out, value, depth);
            }
        }
        template <class Setter>
        void Property(const char* name, std::int32_t value, Setter)
        {
            WriteOnly(name, value);
        }
        void WriteOnly(const char* name, std::int32_t value)
        {
            Member(name);
            Write(out, value, depth);
        }
    };

    static void Indentation(std::string& out, int depth)
    {
        out.append(static_cast<std::size_t>(depth * RecordSerializer::Indent), ' ');
    }
    // A container without members closes on the same line, as "{}" or "[]". Otherwise the bracket
    // goes on a new line at the container's own depth, one level left of its members.
    static void Close(std::string& out, const TextWriter& members, int depth, char bracket)
    {
        if (!members.empty)
        {
            out += '\n';
            Indentation(out, depth);
        }
        out += bracket;
    }
    // Printable ASCII that JSON takes as it stands.
    static bool IsPlain(std::string_view text)
    {
        // Bytes of multi-byte UTF-8 are refused whether char is signed or not: as negative values
        // they fail the first test, as large ones the second.
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    }
    static void Text(std::string& out, std::string_view text)
    {
        if (!IsPlain(text))
        {
            // The cinema name is stored as typed; bytes that are no UTF-8 are replaced in the
            // file rather than making every later save fail.
            out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
        out += '"';
        out += text;
        out += '"';
    }
    static void Write(std::string& out, std::int32_t value, int)
    {
        // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room
        // and its error code is not looked at.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out.append(digits, end);
    }
    static void Write(std::string& out, bool value, int) { out += value ? "true" : "false"; }
    static void Write(std::string& out, const std::string& value, int) { Text(out, value); }
    static void Write(std::string& out, const Engine::DateTime& value, int) { Text(out, value.ToRoundTripText()); }
    // Goes through ToJson and the library's dump so that the zero for non-finite values and the
    // spelling of the digits match the tree.
    static void Write(std::string& out, float value, int) { out += ToJson(value).dump(); }
    template <class E>
        requires std::is_enum_v<E>
    static void Write(std::string& out, E value, int depth)
    {
        Write(out, static_cast<std::int32_t>(value), depth);
    }
    // The depth passed in is the level of the braces, and the members get one more. Serialize
    // starts at 0, which puts the record's last brace in the first column.
    template <class T>
        requires IsRecordType<T>
    static void Write(std::string& out, const T& value, int depth)
    {
        out += '{';
        TextWriter members{out, depth + 1};
        Visit(members, value);
        Close(out, members, depth, '}');
    }
    template <class Seq>
        requires requires(const Seq& s) { s.begin(); typename Seq::value_type; } &&
                 (!std::is_same_v<Seq, std::string>) && (!requires { typename Seq::key_type; })
    static void Write(std::string& out, const Seq& items, int depth)
    {
        out += '[';
        // Only the empty flag is used here: list items have no names, so the separator and
        // indentation are written by the loop itself.
        TextWriter members{out, depth + 1};
        for (const auto& item : items)
        {
            out += members.empty ? "\n" : ",\n";
            members.empty = false;
            Indentation(out, depth + 1);
            Write(out, item, depth + 1);
        }
        Close(out, members, depth, ']');
    }
    template <class K, class T>
    static void Write(std::string& out, const std::map<K, T>& items, int depth)
    {
        out += '{';
        TextWriter members{out, depth + 1};
        for (const auto& [key, item] : items)
        {
            // std::map iterates in key order, so equal maps give equal text; whole-number keys
            // sort by value, 2 before 10.
            if constexpr (std::is_same_v<K, std::string>)
                members.Member(key);
            else
                members.Member(std::to_string(key));
            Write(out, item, depth + 1);
        }
        Close(out, members, depth, '}');
    }

    // ---------------- reading ----------------

    using PendingSetter = std::pair<void (RecordData::*)(std::int32_t), std::int32_t>;

    // Visitor for loading. A member absent from the text keeps the value it already has, which in
    // a new record is its default.
    struct Reader
    {
        const Json& in;
        const Where& where;
        // Must be set when a RecordData is visited, since Property uses it unchecked. The other
        // record types have no Property line and leave it null.
        std::vector<PendingSetter>* pending = nullptr;

        template <class T>
        void operator()(const char* name, T& value)
        {
            auto it = in.find(name);
            if (it == in.end())
                return;
            Where at{&where, name};
            Read(*it, value, at);
        }
        // Queues the setter with its value instead of calling it, so that ReadRecord can run it
        // once the other members are loaded. The reference to the field itself is ignored.
        void Property(const char* name, std::int32_t&, void (RecordData::*setter)(std::int32_t))
        {
            auto it = in.find(name);
            if (it == in.end())
                return;
            Where at{&where, name};
            std::int32_t value = 0;
            Read(*it, value, at);
            pending->emplace_back(setter, value);
        }
        void WriteOnly(const char*, std::int32_t) {}
    };

    // Accepts whole numbers from -2147483648 to 2147483647. A value written as 7.0 is refused,
    // because the parser stores it as floating point.
    static void Read(const Json& json, std::int32_t& out, const Where& where)
    {
        // Unsigned values are tested on their own first: taken as a signed 64-bit number,
        // 18446744073709551615 would turn into -1 and pass the range check below.
        if (json.is_number_unsigned())
        {
            auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                Fail(where, "number beyond 32 bits");
            out = static_cast<std::int32_t>(value);
            return;
        }
        if (!json.is_number_integer())
            FailKind(where, json, "whole number");
        auto value = json.get<std::int64_t>();
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            Fail(where, "number beyond 32 bits");
        out = static_cast<std::int32_t>(value);
    }
    // Whole numbers are accepted here too, so a value written as 3 loads as 3.0f.
    static void Read(const Json& json, float& out, const Where& where)
    {
        if (!json.is_number())
            FailKind(where, json, "number");
        double value = json.get<double>();
        // Tested before the cast, because converting a double outside the float range is undefined
        // behaviour; 1e300 stops here.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            Fail(where, "number is not a finite 32-bit float");
        out = static_cast<float>(value);
    }
    static void Read(const Json& json, bool& out, const Where& where)
    {
        if (!json.is_boolean())
            FailKind(where, json, "boolean");
        out = json.get<bool>();
    }
    static void Read(const Json& json, std::string& out, const Where& where)
    {
        if (!json.is_string())
            FailKind(where, json, "text");
        out = json.get_ref<const std::string&>();
    }
    static void Read(const Json& json, Engine::DateTime& out, const Where& where)
    {
        if (!json.is_string())
            FailKind(where, json, "date-time text");
        auto parsed = Engine::DateTime::Parse(json.get_ref<const std::string&>());
        if (!parsed)
            Fail(where, "\"" + json.get<std::string>() + "\" is not a date-time");
        out = *parsed;
    }
    template <class E>
        requires std::is_enum_v<E>
    static void Read(const Json& json, E& out, const Where& where)
    {
        // Any number of the right width is kept: the owner of the value checks its range.
        std::int32_t value = 0;
        Read(json, value, where);
        out = static_cast<E>(value);
    }
    // Serves records nested inside others and passes no pending list. Members missing from the
    // object leave the matching parts of out as the caller supplied them.
    template <class T>
        requires IsRecordType<T>
    static void Read(const Json& json, T& out, const Where& where)
    {
        if (!json.is_object())
            FailKind(where, json, "object");
        Reader reader{json, where};
        Visit(reader, out);
    }
    // A null empties the optional, while an array, even one without items, makes it hold a vector.
    // A missing member does not get this far, as Reader returns first.
    template <class T>
    static void Read(const Json& json, std::optional<std::vector<T>>& out, const Where& where)
    {
        if (json.is_null())
        {
            out.reset();
            return;
        }
        // The vector must exist before the list overload can fill it through *out.
        out.emplace();
        Read(json, *out, where);
    }
    // The call to emplace_back in the constraint keeps maps and optionals out, so they reach their
    // own overloads.
    template <class Seq>
        requires requires(Seq& s) { s.emplace_back(); s.clear(); } && (!std::is_same_v<Seq, std::string>)
    static void Read(const Json& json, Seq& out, const Where& where)
    {
        if (!json.is_array())
            FailKind(where, json, "array");
        out.clear();
        std::size_t index = 0;
        for (const auto& item : json)
        {
            // This needs a named variable: Where keeps only a view of the text, and nested reads
            // may use it until this pass of the loop ends.
            std::string indexText = std::to_string(index++);
            Where at{&where, indexText};
            // The element is created in place first and then read, so members missing from its
            // text keep their defaults.
            auto& element = out.emplace_back();
            Read(item, element, at);
        }
    }
    template <class K, class T>
    static void Read(const Json& json, std::map<K, T>& out, const Where& where)
    {
        if (!json.is_object())
            FailKind(where, json, "object");
        // Entries the map held before are dropped, so it ends up with just the keys of the file; a
        // missing member would have left them in place.
        out.clear();
        for (const auto& [keyText, item] : json.items())
        {
            Where at{&where, keyText};
            T value{};
            Read(item, value, at);
            // "7" and "07" both parse to 7, and insert_or_assign lets the later one win. A bad key
            // is noticed only here, after its value has been read.
            if constexpr (std::is_same_v<K, std::string>)
                out.insert_or_assign(keyText, std::move(value));
            else
                out.insert_or_assign(ParseIntKey(keyText, at), std::move(value));
        }
    }

    // Fills a local record, so a failure part way throws and leaves the caller with nothing half
    // loaded.
    static RecordData ReadRecord(const Json& json)
    {
        Where root;
        if (!json.is_object())
            FailKind(root, json, "object");
        RecordData record;
        std::vector<PendingSetter> pending;
        Reader reader{json, root, &pending};
        Visit(reader, record);
        // Runs in the order of the Visit list, Cash before Diamond, after the plain members are in
        // place, so a setter meets loaded values and not constructor defaults.
        for (const auto& [setter, value] : pending)
            (record.*setter)(value);
        return record;
    }
};

// Builds the tree form. Serialize does not go through it, so a change to how a type is written
// must be made in both ToJson and Write.
nlohmann::ordered_json RecordSerializer::ToJson(const RecordData& record)
{
    return RecordSerializerAccess::ToJson(record);
}

std::string RecordSerializer::Serialize(const RecordData& record)
{
    std::string text;
    // A starting size that saves repeated regrowth, not a limit: longer text still fits.
    text.reserve(32 * 1024);
    RecordSerializerAccess::Write(text, record, 0);
    return text;
}

RecordData RecordSerializer::FromJson(const nlohmann::ordered_json& json)
{
    return RecordSerializerAccess::ReadRecord(json);
}

// The error pointer may be null and is written only on failure. Bad JSON, a RecordReadError and an
// exception of the JSON library all end in an empty result; other exceptions, such as a failed
// allocation, pass through.
std::optional<RecordData> RecordSerializer::Deserialize(std::string_view text, std::string* error)
{
    // With exceptions switched off, malformed text comes back as a discarded value instead of a
    // throw, hence the check that follows.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded())
    {
        if (error)
            *error = "not JSON";
        return std::nullopt;
    }
    try
    {
        return FromJson(json);
    }
    catch (const RecordReadError& e)
    {
        if (error)
            *error = e.what();
    }
    catch (const nlohmann::json::exception& e)
    {
        if (error)
            *error = e.what();
    }
    return std::nullopt;
}

} // namespace Corvane
