/*
 * Formats one fixed instant for several locales and time zones and looks for the expected date and
 * time within the text.
 */
#include "Features/Common/MatchDateText.h"

#include "Models/IsoDate.h"

#include <gtest/gtest.h>

namespace oxbeam {
namespace {

TEST(MatchDateText, AbbreviatedDateAndShortTimeOfTheLocale)
{
    const Date when = *isoDateFromString("2026-03-12T18:30:00Z");
    struct Case {
        const char* locale;
        const char* zone;
        const char* date;
        const char* time;
    };
    // Moscow is three hours ahead of UTC, so 18:30 becomes 21:30 there. The parts are matched
    // separately, which leaves the text between them and any AM or PM mark open.
    const Case cases[] = {
        {"en_US", "UTC", "Mar 12, 2026", "6:30"},
        {"ru_RU", "Europe/Moscow", "12 мар. 2026", "21:30"},
        {"tr_TR", "UTC", "12 Mar 2026", "18:30"},
    };
    for (const Case& c : cases) {
        const QString text = MatchDateText::format(when, c.locale, c.zone);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.date))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.time))) << text.toStdString();
        // No seconds.
        EXPECT_FALSE(text.contains(QStringLiteral(":00"))) << text.toStdString();
    }
}

TEST(MatchDateText, TheSystemLocaleGivesSomeText)
{
    // The result depends on the machine's own locale and zone, so no exact text can be expected.
    EXPECT_FALSE(MatchDateText::format(*isoDateFromString("2026-03-12T18:30:00Z")).isEmpty());
    EXPECT_FALSE(MatchDateText::systemLocaleName().empty());
}

} // namespace
} // namespace oxbeam
