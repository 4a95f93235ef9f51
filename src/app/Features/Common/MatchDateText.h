#pragma once

#include "Models/Date.h"

#include <QString>

#include <string>

namespace oxbeam {

// When a match started, as the lists show it: the locale's abbreviated (medium) date and
// short time, e.g. "Mar 12, 2026, 6:30 PM" in en_US or "12 мар. 2026 г., 18:30" in ru_RU.
namespace MatchDateText {

// In the system locale and time zone.
QString format(Date when);
// In the given ICU locale ("ru_RU") and time zone ("Europe/Moscow"); an unknown zone is UTC.
QString format(Date when, const std::string& locale, const std::string& timeZone);

// The ICU locale name for the system locale as Qt reads it ("C" becomes en_US_POSIX).
std::string systemLocaleName();

} // namespace MatchDateText

} // namespace oxbeam
