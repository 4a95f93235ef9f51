/*
 * Exercises the JSON codec from single values up to whole documents, with much of the weight on
 * exact error texts. Values are read through decodeJsonText or readJsonText, and failures arrive
 * as JsonDecodingError, whose message starts with the path to the faulty value when it lies inside
 * an array or object. The tests also fix how maps are laid out, how missing, null and repeated
 * members are treated, and how written text looks.
 */
#include "JsonTestSupport.h"
#include "Models/IsoDate.h"
#include "Models/JsonCodec.h"
#include "Models/JsonDartHit.h"
#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"
#include "Models/JsonText.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace oxbeam {
namespace {

// A small enum of the tests' own, so the enum messages don't depend on a model type. The unnamed
// namespace closes right after it because the EnumCases specialization can't be placed inside that
// namespace.
enum class Shade { amber, olive };

} // namespace

// Supplies the type name used in the message "is not a Shade" and the texts that the codec reads
// and writes.
template <>
struct EnumCases<Shade> {
    static constexpr std::string_view typeName = "Shade";
    static constexpr std::array values{std::pair{Shade::amber, std::string_view{"amber"}},
                                       std::pair{Shade::olive, std::string_view{"olive"}}};
};

namespace {

using nlohmann::json;

// The error text of reading `text` with `read`, or "" when it reads.
std::string errorOf(const std::function<void(std::string_view)>& read, const char* text)
{
    // Only JsonDecodingError is turned into a text. Another exception type escapes and fails the
    // test, which also shows that the codec reports bad input through this one type.
    try {
        read(text);
    } catch (const JsonDecodingError& error) {
        return error.what();
    }
    return "";
}

// Hides T behind one function type, so readers for different types fit in one table. The decoded
// value is dropped because only the error matters.
template <class T>
std::function<void(std::string_view)> reader()
{
    return [](std::string_view text) { (void)decodeJsonText<T>(text); };
}

TEST(JsonCodecTest, RejectsValuesOfTheWrongJsonType)
{
    // The error is a std::string because the two date range messages are put together at run time.
    struct Case {
        std::function<void(std::string_view)> read;
        const char* text;
        std::string error;
    };
    // Taken from the functions that define the limits, so the expected messages follow if the
    // limits move.
    const std::string dateRange = isoDateString(earliestIsoDate()) + " to " + isoDateString(latestIsoDate());
    // Nothing is converted between JSON types: 3.0 and 1e3 are whole but written as floating-point
    // numbers, so they aren't integers, and 1 isn't true. 9223372036854775808 is one above the
    // largest signed 64-bit value and gets its own message. Dates likewise have two messages, one
    // for a wrong form and one for a well-formed date out of range. Inside an array the path gives
    // the zero-based index, so the third element is [2].
    const Case cases[] = {
        {reader<std::int64_t>(), "true", "expected an integer, found true"},
        {reader<std::int64_t>(), "2.5", "expected an integer, found 2.5"},
        {reader<std::int64_t>(), "3.0", "expected an integer, found 3.0"},
        {reader<std::int64_t>(), "1e3", "expected an integer, found 1000.0"},
        {reader<std::int64_t>(), "\"7\"", "expected an integer, found \"7\""},
        {reader<std::int64_t>(), "null", "expected an integer, found null"},
        {reader<std::int64_t>(), "9223372036854775808", "9223372036854775808 does not fit a 64-bit integer"},
        {reader<double>(), "false", "expected a number, found false"},
        {reader<double>(), "\"1.5\"", "expected a number, found \"1.5\""},
        {reader<bool>(), "1", "expected true or false, found 1"},
        {reader<bool>(), "\"true\"", "expected true or false, found \"true\""},
        {reader<std::string>(), "12", "expected a text, found 12"},
        {reader<std::string>(), "null", "expected a text, found null"},
        {reader<Uuid>(), "\"E621E1F8-C36C-495A-93FC-0C247A3E6E5\"",
         "\"E621E1F8-C36C-495A-93FC-0C247A3E6E5\" is not a UUID"},
        {reader<Uuid>(), "\"{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}\"",
         "\"{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}\" is not a UUID"},
        {reader<Uuid>(), "42", "expected a UUID text, found 42"},
        {reader<Date>(), "\"2024-02-29T12:34:56.250Z\"",
         "\"2024-02-29T12:34:56.250Z\" is not a date of the form YYYY-MM-DDTHH:MM:SSZ"},
        {reader<Date>(), "1709210096", "expected a date text, found 1709210096"},
        {reader<Date>(), "\"2023-02-29T00:00:00Z\"",
         "\"2023-02-29T00:00:00Z\" is not a date of the form YYYY-MM-DDTHH:MM:SSZ"},
        {reader<Date>(), "\"9999-12-31T23:59:59Z\"",
         "\"9999-12-31T23:59:59Z\" is outside the dates that can be kept, " + dateRange},
        {reader<Date>(), "\"0001-01-01T00:00:00Z\"",
         "\"0001-01-01T00:00:00Z\" is outside the dates that can be kept, " + dateRange},
        {reader<Shade>(), "\"Amber\"", "\"Amber\" is not a Shade"},
        {reader<Shade>(), "0", "expected a text, found 0"},
        {reader<std::vector<std::int64_t>>(), "{}", "expected an array, found {}"},
        {reader<std::vector<std::int64_t>>(), "[1, 2, false]", "[2]: expected an integer, found false"},
        {reader<std::vector<std::string>>(), "[1]", "[0]: expected a text, found 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(c.read, c.text), c.error) << c.text;
    }
}

TEST(JsonCodecTest, ReadsWhatItWrites)
{
    const auto id = *Uuid::fromString("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    // UUIDs are written in capitals whatever the case of the text they were read from.
    EXPECT_EQ(toJson(id), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(fromJson<Uuid>(json("e621e1f8-c36c-495A-93FC-0C247A3E6E5F")), id);

    // Going through dump and parse tests the actual text, so both ends of the 64-bit range must
    // survive as digits.
    for (const std::int64_t value : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{0},
                                     std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_EQ(fromJson<std::int64_t>(json::parse(toJson(value).dump())), value);
    }
    // Compared exactly: the digits written for 0.1 or 1.0 / 3.0 must restore the very same double.
    for (const double value : {0.1, 1.0 / 3.0, 75.0, -2.5e-300}) {
        EXPECT_EQ(fromJson<double>(json::parse(toJson(value).dump())), value);
    }
    // A number without a decimal point is accepted as a double, although 3.0 is refused as an
    // integer.
    EXPECT_EQ(fromJson<double>(json::parse("60")), 60.0);
    EXPECT_EQ(toJson(Shade::olive), "olive");
    EXPECT_EQ(fromJson<Shade>(json("olive")), Shade::olive);
}

TEST(JsonCodecTest, IntegerKeyedMapsUseDecimalMemberNames)
{
    const std::map<std::int64_t, std::int64_t> marks{{20, 2}, {25, 0}, {-3, 1}, {0, 4}};
    const json written = toJson(marks);
    EXPECT_EQ(written, json::parse(R"({"20": 2, "25": 0, "-3": 1, "0": 4})"));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_EQ((fromJson<std::map<std::int64_t, std::int64_t>>(written)), marks);

    const auto limits = fromJson<std::map<std::int64_t, std::int64_t>>(
        json::parse(R"({"9223372036854775807": 1, "-9223372036854775808": 2})"));
    EXPECT_EQ(limits.at(std::numeric_limits<std::int64_t>::max()), 1);
    EXPECT_EQ(limits.at(std::numeric_limits<std::int64_t>::min()), 2);

    const auto read = reader<std::map<std::int64_t, std::int64_t>>();
    // Each integer has one accepted spelling. If "020" or "+20" were read, they would name the
    // same key as "20", and "-0" the same as "0". The last three names are whole numbers just
    // above, just below and far beyond the 64-bit range.
    for (const char* name : {"bull", "", " 20", "20 ", "+20", "020", "-0", "2.0", "1e1", "0x14", "--1",
                             "9223372036854775808", "-9223372036854775809", "99999999999999999999"}) {
        const std::string text = json{{name, 1}}.dump();
        const std::string error = errorOf(read, text.c_str());
        EXPECT_NE(error.find("is not a decimal integer key"), std::string::npos) << name << " -> " << error;
    }
    EXPECT_EQ(errorOf(read, R"({"bull": 1})"), R"(["bull"]: "bull" is not a decimal integer key)");
    EXPECT_EQ(errorOf(read, R"({"20": true})"), R"(["20"]: expected an integer, found true)");
    // The fault is in the outermost value, so the message has no path in front.
    EXPECT_EQ(errorOf(read, "[]"), "expected an object, found []");
}

// The map becomes a flat array in which pair n has its key at index 2n and its value at 2n + 1.
// Error paths use these array positions.
TEST(JsonCodecTest, UuidKeyedMapsAlternateKeysAndValues)
{
    const auto a = *Uuid::fromString("00000000-0000-4000-8000-00000000000A");
    const auto b = *Uuid::fromString("00000000-0000-4000-8000-00000000000B");
    // Inserted with b first, yet written with a first, because std::map orders its keys and the
    // output follows that order.
    const std::map<Uuid, std::int64_t> scores{{b, 301}, {a, 501}};
    const json written = toJson(scores);
    EXPECT_EQ(written, json::parse(R"(["00000000-0000-4000-8000-00000000000A", 501,
                                       "00000000-0000-4000-8000-00000000000B", 301])"));
    EXPECT_EQ((fromJson<std::map<Uuid, std::int64_t>>(written)), scores);
    EXPECT_TRUE((fromJson<std::map<Uuid, std::int64_t>>(json::array())).empty());

    const auto read = reader<std::map<Uuid, std::int64_t>>();
    // An odd number of elements can't form pairs, so the complaint is about the whole array and
    // has no index.
    EXPECT_EQ(errorOf(read, R"(["00000000-0000-4000-8000-00000000000A", 1, "00000000-0000-4000-8000-00000000000B"])"),
              "has 3 elements; expected pairs of a UUID key and its value");
    // The keys differ only in the case of one letter and so are the same UUID. The path [2] points
    // at the second key, not at the second pair.
    EXPECT_EQ(errorOf(read, R"(["00000000-0000-4000-8000-00000000000a", 1,
                                "00000000-0000-4000-8000-00000000000A", 2])"),
              "[2]: the key 00000000-0000-4000-8000-00000000000A occurs more than once");
    EXPECT_EQ(errorOf(read, R"(["player-one", 1])"), R"([0]: "player-one" is not a UUID)");
    EXPECT_EQ(errorOf(read, R"([7, 1])"), "[0]: expected a UUID text, found 7");
    EXPECT_EQ(errorOf(read, R"(["00000000-0000-4000-8000-00000000000A", "x"])"),
              R"([1]: expected an integer, found "x")");
    EXPECT_EQ(errorOf(read, R"({"00000000-0000-4000-8000-00000000000A": 1})"),
              R"(expected an array, found {"00000000-0000-4000-8000-00000000000A":1})");
}

TEST(JsonCodecTest, ObjectReaderTellsMissingNullAndWrongMembersApart)
{
    const char* object = R"({"name": "Ann", "nickname": null, "age": 31, "extra": [1]})";
    std::string name;
    // Both start as "x" so that the checks for nullopt prove the reader cleared them, once for a
    // null member and once for a missing one.
    std::optional<std::string> nickname = "x", title = "x";
    std::optional<std::int64_t> age;
    // The callback names the members with their targets, and the closing read() ends the chain.
    // The member "extra" is never named and raises no error.
    readJsonText(object, false, [&](JsonValue& value) {
        JsonObjectReader(value)
            .required("name", name)
            .optional("nickname", nickname)
            .optional("title", title)
            .optional("age", age)
            .read();
    });
    EXPECT_EQ(name, "Ann");
    EXPECT_EQ(nickname, std::nullopt);
    EXPECT_EQ(title, std::nullopt);
    EXPECT_EQ(age, 31);

    // The error text of reading `text` with one member named.
    const auto errorFor = [](const char* text, const std::function<void(JsonObjectReader&)>& nameMember) {
        try {
            readJsonText(text, false, [&](JsonValue& value) {
                JsonObjectReader reader(value);
                nameMember(reader);
                reader.read();
            });
        } catch (const JsonDecodingError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    std::string text;
    std::optional<std::string> optionalText;
    EXPECT_EQ(errorFor(object, [&](JsonObjectReader& reader) { reader.required("title", text); }),
              "title: required member is missing");
    // Null counts as present with the wrong type for a required member, so the message differs
    // from the one for a missing member.
    EXPECT_EQ(errorFor(object, [&](JsonObjectReader& reader) { reader.required("nickname", text); }),
              "nickname: expected a text, found null");
    // Optional excuses a missing or null member only; a value of another type is still an error.
    EXPECT_EQ(errorFor(object, [&](JsonObjectReader& reader) { reader.optional("age", optionalText); }),
              "age: expected a text, found 31");
    EXPECT_EQ(errorFor("[1]", [&](JsonObjectReader& reader) { reader.required("name", text); }),
              "expected an object, found [1]");
}

// Earlier duplicates are dropped before their values are judged, so a bad value that is later
// replaced does no harm, while a bad last value fails even after a good one.
TEST(JsonCodecTest, ARepeatedMemberNameKeepsItsLastValue)
{
    const std::string id = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";
    // The first id, "bad", isn't a UUID but is replaced by the valid one, and sector 5 gives way
    // to 20.
    const auto dart = decodeJsonText<DartHit>(R"({"id": "bad", "sector": 5, "multiplier": 1, "sector": 20, "id": ")" + id
                                              + "\"}");
    EXPECT_EQ(dart.id, *Uuid::fromString(id));
    EXPECT_EQ(dart.sector, 20);
    const auto read = reader<DartHit>();
    EXPECT_EQ(errorOf(read, (R"({"id": ")" + id + R"(", "sector": 20, "multiplier": 1, "id": "bad"})").c_str()),
              R"(id: "bad" is not a UUID)");
    // Of several faults, the one of the first member in the record's order.
    EXPECT_EQ(errorOf(read, R"({"multiplier": 9, "sector": true})"), "id: required member is missing");
    EXPECT_EQ(errorOf(read, (R"({"multiplier": 9, "sector": true, "id": ")" + id + "\"}").c_str()),
              "sector: expected an integer, found true");

    // The value true under "20" would be a type error, but the later 3 replaces it.
    const auto marks = decodeJsonText<std::map<std::int64_t, std::int64_t>>(R"({"20": true, "19": 1, "20": 3})");
    EXPECT_EQ(marks, (std::map<std::int64_t, std::int64_t>{{19, 1}, {20, 3}}));
    const auto readMarks = reader<std::map<std::int64_t, std::int64_t>>();
    EXPECT_EQ(errorOf(readMarks, R"({"20": 1, "20": false})"), R"(["20"]: expected an integer, found false)");
    // In name order, as the names of an object were always taken.
    EXPECT_EQ(errorOf(readMarks, R"({"b": 1, "25": null, "a": 1})"), R"(["25"]: expected an integer, found null)");
    // Both names are wrong, and "a" is reported although "b" comes first in the text.
    EXPECT_EQ(errorOf(readMarks, R"({"b": 1, "a": 1})"), R"(["a"]: "a" is not a decimal integer key)");
}

TEST(JsonCodecTest, TextsReadAsTheWritersLibraryReadsThem)
{
    // A byte order mark, escapes, blanks, a negative zero and numbers beyond 64 bits.
    EXPECT_EQ(decodeJsonText<std::string>("\xEF\xBB\xBF \"\\u00dc\\n\\\"\\ud83c\\udfaf\" \r\n"),
              "\xC3\x9C\n\"\xF0\x9F\x8E\xAF");
    EXPECT_EQ(decodeJsonText<std::int64_t>("-0"), 0);
    // A number too small for a double becomes zero, whereas one too large, such as 1e999 below, is
    // an error.
    EXPECT_EQ(decodeJsonText<double>("1e-999"), 0.0);
    // This is 2 to the power of 64, one more than an unsigned 64-bit integer can hold, so it is
    // read as a floating-point number.
    EXPECT_EQ(decodeJsonText<double>("18446744073709551616"), 18446744073709551616.0);
    // Below the signed range the parser falls back to a double, so the message shows a rounded
    // number. The next value still fits an unsigned 64-bit integer and is therefore quoted digit
    // for digit.
    EXPECT_EQ(errorOf(reader<std::int64_t>(), "-9223372036854775809"),
              "expected an integer, found -9.223372036854776e+18");
    EXPECT_EQ(errorOf(reader<std::int64_t>(), "18446744073709551615"),
              "18446744073709551615 does not fit a 64-bit integer");
    // The callback does nothing, so an exception can only come from checking the text. In the list
    // below, the explicit length of 4 keeps the zero byte and the "2" after it in the string.
    const auto parse = [](std::string_view text) { readJsonText(text, false, [](JsonValue&) {}); };
    // A lone surrogate, an unescaped control character, a text and a colon in an array, a value
    // after the value, also after a zero byte.
    for (const std::string& text : std::vector<std::string>{"\"\\udc00\"", "\"a\x01\"", "[\"a\": 1]", "[\"a\", {\"b\": 1}: 2]", "1 2",
                                   std::string("1\0 2", 4), "-", "01", "1.", ".5", "+1", "tru", "nul", "[1]]"}) {
        EXPECT_THROW(parse(text), JsonDecodingError) << text;
    }
    try {
        parse("{\"a\": 1e999}");
        // Reached only when parse didn't throw; without it the test would pass with no error
        // raised.
        FAIL();
    } catch (const JsonDecodingError& error) {
        EXPECT_STREQ(error.what(), "not valid JSON: a number is out of range");
    }
    try {
        parse("[1, 2,]");
        FAIL();
    } catch (const JsonDecodingError& error) {
        // Bytes are counted from 1: in "[1, 2,]" the closing bracket after the stray comma is the
        // seventh.
        EXPECT_STREQ(error.what(), "not valid JSON at byte 7");
    }
}

// The path grows from the inside out, as it would while an error travels up through nested
// readers: "kind", then "[12].kind", then "events[12].kind". The innermost step must therefore be
// prepended first.
TEST(JsonCodecTest, ErrorPathsNestAndQuoteOddNames)
{
    JsonDecodingError error("\"Finished\" is not a GameEventKind");
    error.prependMember("kind");
    error.prependIndex(12);
    error.prependMember("events");
    error.prependIndex(3);
    error.prependMember("matches");
    EXPECT_STREQ(error.what(), "matches[3].events[12].kind: \"Finished\" is not a GameEventKind");
    EXPECT_EQ(error.path(), "matches[3].events[12].kind");
    EXPECT_EQ(error.reason(), "\"Finished\" is not a GameEventKind");

    // "cricketMarks" is joined plainly, while "20" and the name with a blank and quotes are put in
    // brackets as escaped JSON texts, which keeps the path readable as separate steps.
    JsonDecodingError odd("expected an integer, found true");
    odd.prependMember("20");
    odd.prependMember("cricketMarks");
    odd.prependMember("a \"b\"");
    EXPECT_STREQ(odd.what(), R"(["a \"b\""].cricketMarks["20"]: expected an integer, found true)");
}

TEST(JsonCodecTest, WriterLeavesAbsentOptionalsOut)
{
    JsonObjectWriter writer;
    // An empty optional leaves no member at all, not a null one. The result lists beta before zeta
    // because the library's objects sort their names, whatever the order of the put calls.
    writer.put("zeta", std::int64_t{1}).putOptional("alpha", std::optional<std::string>{}).put("beta", true);
    const json object = writer.take();
    EXPECT_EQ(object.dump(), R"({"beta":true,"zeta":1})");
}

TEST(JsonCodecTest, LongValuesAreShortenedInMessages)
{
    // The 200 characters alone would exceed the limit of 100, so the quoted value has to be cut,
    // and the dots at the end show that it was.
    const std::string longText(200, 'x');
    const std::string error = errorOf(reader<std::int64_t>(), json(longText).dump().c_str());
    EXPECT_LT(error.size(), 100u);
    EXPECT_EQ(error.substr(error.size() - 3), "...");
}

TEST(JsonCodecTest, DeeplyNestedValuesAreDescribedShallowly)
{
    // With 200000 nested arrays, a description that recursed through every level could exhaust the
    // stack.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::string document = R"({"name": )" + deep + "}";
    try {
        std::string name;
        readJsonText(document, false, [&](JsonValue& value) { JsonObjectReader(value).required("name", name).read(); });
        FAIL();
    } catch (const JsonDecodingError& error) {
        EXPECT_STREQ(error.what(), "name: expected a text, found [[[...]]]");
    }
    // Containers on the third level are shortened to dots, as {"b": 2} is here, but an empty one
    // is printed as it is.
    EXPECT_EQ(describeJson(json::parse(R"({"a": [1, {"b": 2}], "c": {}})")), R"({"a":[1,{...}],"c":{}})");
}

TEST(JsonCodecTest, TextParsingAndWriting)
{
    std::vector<bool> a;
    std::int64_t b = 0;
    // The text has b before a, while the reader names a first, so members are found by name and
    // not by position.
    readJsonText(R"({"b": 1, "a": [true]})", false,
                 [&](JsonValue& value) { JsonObjectReader(value).required("a", a).required("b", b).read(); });
    EXPECT_EQ(a, std::vector<bool>{true});
    EXPECT_EQ(b, 1);
    const auto parse = [](std::string_view text) { readJsonText(text, false, [](JsonValue&) {}); };
    // Among these, "\xff" isn't valid UTF-8, and the last two are well-formed JSON whose numbers
    // are too large for a double.
    for (const char* text : {"", "{", "{\"a\": 1} x", "[1,]", "{'a': 1}", "\xff", "[1e999]", "{\"a\": -4E400}"}) {
        EXPECT_THROW(parse(text), JsonDecodingError) << text;
    }
    try {
        parse("{\"a\": tru}");
        FAIL();
    } catch (const JsonDecodingError& error) {
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with the phrase.
        EXPECT_EQ(std::string(error.what()).rfind("not valid JSON", 0), 0u) << error.what();
    }
    // Written text is indented by two spaces, has its names sorted at every level and ends without
    // a line break.
    EXPECT_EQ(writeJsonText(json::parse(R"({"b": 1, "a": {"d": 2, "c": 3}})")),
              "{\n  \"a\": {\n    \"c\": 3,\n    \"d\": 2\n  },\n  \"b\": 1\n}");
    // The invalid byte is replaced by U+FFFD, whose UTF-8 bytes are EF BF BD. The library's
    // default dump would throw on such a string.
    EXPECT_EQ(writeJsonText(json(std::string("A\xff"))), "\"A\xEF\xBF\xBD\"");
}

} // namespace
} // namespace oxbeam
