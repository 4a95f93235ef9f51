#pragma once

#include "Models/PlayerComputedStatistics.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace oxbeam {

// The ten figures of the statistics screen as title and value texts. The values never depend
// on the process locale: a full stop for decimals, no grouping, "—" for a figure without data.
namespace StatisticsFigures {

struct Figure {
    QString title;
    QString value;

    friend bool operator==(const Figure&, const Figure&) = default;
};

std::vector<Figure> of(const PlayerComputedStatistics& statistics);

// "52.3%" (one decimal), or "—".
QString percent(std::optional<double> value);
// "45.50" (two decimals), or "—".
QString average(std::optional<double> value);
// Plain digits, or "—".
QString whole(std::optional<std::int64_t> value);

// The em dash shown for a figure without data.
QString placeholder();

} // namespace StatisticsFigures

} // namespace oxbeam
