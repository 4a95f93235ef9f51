#pragma once

#include "Engine/CheckoutSuggestion.h"
#include "Models/X01OutRule.h"

#include <cstdint>
#include <vector>

// Which visit totals darts can make, and which routes finish an x01 score. Pure functions
// over tables that are built once and never change.
namespace oxbeam::AchievableScoreValidator {

// Whether `total` can be scored with exactly `withDarts` darts (1 to 3; a miss counts as a
// dart scoring 0, so fewer scoring darts are covered). Any other dart count gives false.
bool isAchievable(std::int64_t total, std::int64_t withDarts);

// Routes of one to three darts that leave exactly 0 with a last dart the out rule accepts:
// one-dart routes first, then two, then three, each in the fixed dart order (more points
// first, then triple before double before single). Stops once `limit` routes are found;
// a limit below 1 still gives the first route. Empty when nothing finishes.
std::vector<CheckoutSuggestion> suggestedCheckouts(std::int64_t remainingScore, std::int64_t dartsRemaining,
                                                   X01OutRule outRule, std::int64_t limit);

} // namespace oxbeam::AchievableScoreValidator
