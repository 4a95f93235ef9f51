/*
 * Checks the conversion between Date and texts of the form YYYY-MM-DDTHH:MM:SSZ. Known pairs are
 * run in both directions, fractions must round down, and other spellings and impossible dates must
 * be refused. The last test separates two kinds of failure: isoDateFromString also refuses
 * well-formed texts outside the range of Date, while isoDateSeconds still gives their second
 * count.
 */
#include "Models/IsoDate.h"

#include <gtest/gtest.h>

namespace oxbeam {
namespace {

using namespace std::chrono;

// Adds the time of day to the day's distance from 1970 and converts the sum to Date's own unit.
Date at(sys_days day, seconds time = seconds{0})
{
    return Date{duration_cast<Date::duration>(day.time_since_epoch() + time)};
}

TEST(IsoDateTest, WritesAndReadsCalendarEdges)
{
    struct Case {
        Date date;
        const char* text;
    };
    // The cases sit on edges: the epoch and the second before it, leap days in 2024 and 2000, both
    // sides of a year end, and 1 March 1900, which follows 28 February because 1900 had no leap
    // day.
    const Case cases[] = {
        {Date{}, "1970-01-01T00:00:00Z"},
        {at(sys_days{1969y / December / 31}, 23h + 59min + 59s), "1969-12-31T23:59:59Z"},
        {at(sys_days{2024y / February / 29}, 12h + 34min + 56s), "2024-02-29T12:34:56Z"},
        {at(sys_days{2000y / February / 29}), "2000-02-29T00:00:00Z"},
        {at(sys_days{2023y / December / 31}, 23h + 59min + 59s), "2023-12-31T23:59:59Z"},
        {at(sys_days{2024y / January / 1}), "2024-01-01T00:00:00Z"},
        {at(sys_days{1900y / March / 1}, 1s), "1900-03-01T00:00:01Z"},
        {at(sys_days{2262y / January / 1}), "2262-01-01T00:00:00Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isoDateString(c.date), c.text);
        EXPECT_EQ(isoDateFromString(c.text), c.date) << c.text;
    }
}

// Rounding has to go down, not towards zero: one millisecond before the epoch is second -1, and
// dropping the fraction towards zero would print 1970-01-01T00:00:00Z instead.
TEST(IsoDateTest, DropsFractionsTowardsTheEarlierSecond)
{
    const Date base = at(sys_days{2024y / June / 1}, 10h);
    EXPECT_EQ(isoDateString(base + 999ms), "2024-06-01T10:00:00Z");
    EXPECT_EQ(isoDateString(base + 1ns), "2024-06-01T10:00:00Z");
    // Before 1970 the earlier second is the smaller count.
    EXPECT_EQ(isoDateString(Date{} - 1ms), "1969-12-31T23:59:59Z");
    EXPECT_EQ(isoDateFromString(isoDateString(base + 999ms)), base);
}

TEST(IsoDateTest, RejectsEveryOtherForm)
{
    // Besides wrong punctuation and digit counts, the list holds days missing from the calendar,
    // hour 24 and second 60. "+2024-02-29T12:34:5Z" has the right length of twenty characters, so
    // a length check alone wouldn't catch it.
    for (const char* text : {
             "", "2024-02-29", "2024-02-29T12:34:56", "2024-02-29T12:34:56.000Z", "2024-02-29T12:34:56+00:00",
             "2024-02-29 12:34:56Z", "2024-02-29t12:34:56z", "2024-02-29T12:34:56z", "24-02-29T12:34:56Z",
             "2024-2-29T12:34:56Z", "+2024-02-29T12:34:5Z", "2024/02/29T12:34:56Z", "2024-02-29T12:34:56ZZ",
             " 2024-02-29T12:34:56Z", "2023-02-29T00:00:00Z", "1900-02-29T00:00:00Z", "2024-04-31T00:00:00Z",
             "2024-13-01T00:00:00Z", "2024-00-10T00:00:00Z", "2024-01-00T00:00:00Z", "2024-01-01T24:00:00Z",
             "2024-01-01T23:60:00Z", "2024-12-31T23:59:60Z", "2024-01-0aT00:00:00Z", "2024-01-01T-1:00:00Z",
         }) {
        EXPECT_FALSE(isoDateFromString(text)) << text;
    }
}

TEST(IsoDateTest, RejectsYearsADateCannotHold)
{
    EXPECT_FALSE(isoDateFromString("0001-01-01T00:00:00Z"));
    EXPECT_FALSE(isoDateFromString("9999-12-31T23:59:59Z"));
    EXPECT_TRUE(isoDateFromString("1700-01-01T00:00:00Z"));

    // The first and last whole seconds read; beyond them a text of the form is out of range.
    for (const Date edge : {earliestIsoDate(), latestIsoDate()}) {
        const std::string text = isoDateString(edge);
        EXPECT_EQ(isoDateFromString(text), edge) << text;
        EXPECT_EQ(isoDateSeconds(text), duration_cast<seconds>(edge.time_since_epoch()).count()) << text;
    }
    for (const char* beyond : {"0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"}) {
        EXPECT_FALSE(isoDateFromString(beyond)) << beyond;
        // Tests that a value is present, whatever its sign; the count for year 1 is negative.
        EXPECT_TRUE(isoDateSeconds(beyond)) << beyond;
    }
    // One day of 86400 seconds plus one second.
    EXPECT_EQ(isoDateSeconds("1970-01-02T00:00:01Z"), 86401);
    EXPECT_FALSE(isoDateSeconds("1970-01-02T00:00:01"));
}

} // namespace
} // namespace oxbeam
