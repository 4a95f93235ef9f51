/*
 * Turns a point in time into localized text through ICU. Both public overloads settle the locale
 * and zone and pass them on to one helper, which takes a formatter from a cache kept for the whole
 * run and copies its output into a Qt string. The cache is a plain static map without a lock, so
 * calls belong on one thread.
 */
#include "Features/Common/MatchDateText.h"

#include <QLocale>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>
#include <map>
#include <memory>
#include <utility>

namespace oxbeam::MatchDateText {

namespace {

using Formatter = std::unique_ptr<icu::DateFormat>;

// Making a formatter reads the locale's data, far slower than formatting: one per locale and
// zone, kept for the run (the lists format on the UI thread while painting).
icu::DateFormat* formatterFor(const std::string& locale, const std::string& timeZone)
{
    static std::map<std::pair<std::string, std::string>, Formatter> formatters;
    auto key = std::make_pair(locale, timeZone);
    auto found = formatters.find(key);
    if (found == formatters.end()) {
        Formatter made(icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort,
                                                               icu::Locale::createCanonical(locale.c_str())));
        // A locale ICU can't serve leaves a null here; it is cached like the others, so the
        // attempt isn't repeated and formatWith returns an empty string.
        if (made) {
            // The formatter takes ownership of the zone. An empty name means the system zone as it
            // is when the formatter is made.
            made->adoptTimeZone(timeZone.empty() ? icu::TimeZone::createDefault()
                                                 : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone)));
        }
        found = formatters.emplace(std::move(key), std::move(made)).first;
    }
    return found->second.get();
}

QString formatWith(Date when, const std::string& locale, const std::string& timeZone)
{
    icu::DateFormat* formatter = formatterFor(locale, timeZone);
    if (!formatter) return {};
    // ICU's UDate counts milliseconds since 1970, so 1.5 seconds after the epoch becomes 1500.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    icu::UnicodeString text;
    formatter->format(static_cast<UDate>(millis), text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

QString format(Date when)
{
    return formatWith(when, systemLocaleName(), {});
}

QString format(Date when, const std::string& locale, const std::string& timeZone)
{
    // An empty zone means UTC here, while for formatWith it means the system zone, hence the
    // substitution.
    return formatWith(when, locale, timeZone.empty() ? std::string("UTC") : timeZone);
}

std::string systemLocaleName()
{
    const QString name = QLocale::system().name();
    if (name == QLatin1String("C")) return "en_US_POSIX";
    return name.toStdString();
}

} // namespace oxbeam::MatchDateText
