#include "Features/Statistics/StatisticsFigures.h"

#include <charconv>

namespace oxbeam::StatisticsFigures {

namespace {

// Fixed decimals as printf writes them in the C locale: an exact half rounds to the even
// digit (QString::number rounds it up), and never a comma or a group separator.
QString fixed(double value, int decimals)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return QString::number(value, 'f', decimals);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

} // namespace

QString placeholder()
{
    return QStringLiteral("\u2014");
}

QString percent(std::optional<double> value)
{
    if (!value) return placeholder();
    return fixed(*value, 1) + u'%';
}

QString average(std::optional<double> value)
{
    if (!value) return placeholder();
    return fixed(*value, 2);
}

QString whole(std::optional<std::int64_t> value)
{
    if (!value) return placeholder();
    return QString::number(static_cast<qlonglong>(*value));
}

std::vector<Figure> of(const PlayerComputedStatistics& s)
{
    return {
        {QStringLiteral("Matches"), whole(s.matchesPlayed)},
        {QStringLiteral("Wins"), whole(s.matchesWon)},
        {QStringLiteral("Win %"), percent(s.winPercentage)},
        {QStringLiteral("3-Dart Avg"), average(s.threeDartAverage)},
        {QStringLiteral("First-9 Avg"), average(s.firstNineAverage)},
        {QStringLiteral("Checkout %"), percent(s.checkoutPercentage)},
        {QStringLiteral("Highest Checkout"), whole(s.highestCheckout)},
        {QStringLiteral("180s"), whole(s.count180s)},
        {QStringLiteral("Busts"), whole(s.bustsCount)},
        {QStringLiteral("Miss %"), percent(s.missPercentage)},
    };
}

} // namespace oxbeam::StatisticsFigures
