#include "Features/Statistics/StatisticsFigures.h"

namespace oxbeam::StatisticsFigures {

QString placeholder()
{
    return QStringLiteral("\u2014");
}

QString percent(std::optional<double> value)
{
    if (!value) return placeholder();
    return QString::number(*value, 'f', 1) + u'%';
}

QString average(std::optional<double> value)
{
    if (!value) return placeholder();
    return QString::number(*value, 'f', 2);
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
