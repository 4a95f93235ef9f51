/*
 * Converts between Date and the fixed 20-character UTC text of stored files. Reading has two
 * stages: isoDateSeconds checks the form and the calendar and yields plain seconds, then
 * isoDateFromString compares those with the range of Date before converting.
 */
#include "Models/IsoDate.h"

#include <cstdint>

namespace oxbeam {

namespace {

using std::chrono::days;
using std::chrono::seconds;

// Fills the buffer from the last digit back, which pads with zeros: 7 at width 2 gives "07". The
// value must not be negative, width is at most 8, and digits beyond the width are dropped.
void appendDigits(std::string& text, long long value, int width)
{
    char buffer[8];
    for (int i = width - 1; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    text.append(buffer, static_cast<std::size_t>(width));
}

// The digits at [start, start + count) as a number, or -1 when any of them is not a digit.
int readDigits(std::string_view text, std::size_t start, std::size_t count)
{
    int value = 0;
    for (std::size_t i = start; i < start + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::string isoDateString(Date date)
{
    // floor, not a cast, which would round towards zero: half a second before 1970 becomes -1 and
    // prints as 1969-12-31T23:59:59Z. It also keeps secondOfDay within 0 to 86399.
    const auto wholeSeconds = std::chrono::floor<seconds>(date.time_since_epoch());
    const auto dayCount = std::chrono::floor<days>(wholeSeconds);
    const std::chrono::year_month_day calendarDay{std::chrono::sys_days{dayCount}};
    const long long secondOfDay = (wholeSeconds - dayCount).count();

    std::string text;
    text.reserve(20);
    appendDigits(text, static_cast<int>(calendarDay.year()), 4);
    text.push_back('-');
    appendDigits(text, static_cast<unsigned>(calendarDay.month()), 2);
    text.push_back('-');
    appendDigits(text, static_cast<unsigned>(calendarDay.day()), 2);
    text.push_back('T');
    appendDigits(text, secondOfDay / 3600, 2);
    text.push_back(':');
    appendDigits(text, secondOfDay / 60 % 60, 2);
    text.push_back(':');
    appendDigits(text, secondOfDay % 60, 2);
    text.push_back('Z');
    return text;
}

std::optional<std::int64_t> isoDateSeconds(std::string_view text)
{
    // The length is tested first, so the fixed positions here and in readDigits stay inside the
    // text.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    const int year = readDigits(text, 0, 4);
    const int month = readDigits(text, 5, 2);
    const int day = readDigits(text, 8, 2);
    const int hour = readDigits(text, 11, 2);
    const int minute = readDigits(text, 14, 2);
    const int second = readDigits(text, 17, 2);
    // The -1 of a failed read has to be caught before month and day are cast to unsigned.
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;

    const std::chrono::year_month_day calendarDay{std::chrono::year{year},
                                                  std::chrono::month{static_cast<unsigned>(month)},
                                                  std::chrono::day{static_cast<unsigned>(day)}};
    // Refuses days the calendar lacks, such as 2023-02-29 or month 13.
    if (!calendarDay.ok()) return std::nullopt;

    // The 64-bit factor keeps the sum from overflowing an int. 1970-01-02T01:01:01Z gives 86400 +
    // 3600 + 60 + 1 = 90061.
    return std::chrono::sys_days{calendarDay}.time_since_epoch().count() * std::int64_t{86400} + hour * 3600
           + minute * 60 + second;
}

// Date counts in units finer than a second; years far from 1970 do not fit.
Date earliestIsoDate()
{
    // Rounds inwards, as latestIsoDate does with floor, since a whole second outside the limits
    // would not fit.
    return Date{std::chrono::ceil<seconds>(Date::min().time_since_epoch())};
}

Date latestIsoDate()
{
    return Date{std::chrono::floor<seconds>(Date::max().time_since_epoch())};
}

std::optional<Date> isoDateFromString(std::string_view text)
{
    const auto total = isoDateSeconds(text);
    if (!total) return std::nullopt;
    // Compared in seconds: a far year in finer units would overflow.
    const auto earliest = std::chrono::duration_cast<seconds>(earliestIsoDate().time_since_epoch()).count();
    const auto latest = std::chrono::duration_cast<seconds>(latestIsoDate().time_since_epoch()).count();
    if (*total < earliest || *total > latest) return std::nullopt;
    return Date{std::chrono::duration_cast<Date::duration>(seconds{*total})};
}

} // namespace oxbeam
