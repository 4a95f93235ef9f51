#pragma once

#include "Models/DartHit.h"

#include <string>
#include <vector>

namespace oxbeam {

// One route of one to three darts that finishes an x01 score.
struct CheckoutSuggestion {
    // The labels of the darts joined with "-", e.g. "T20-T20-Bull (50)".
    std::string id;
    // In throwing order.
    std::vector<DartHit> darts;

    // The labels joined with " → ", e.g. "T20 → T20 → Bull (50)".
    std::string displayString() const;

    friend bool operator==(const CheckoutSuggestion&, const CheckoutSuggestion&) = default;
};

} // namespace oxbeam
