/*
 * Builds the display text from the darts on each call, independently of id.
 */
#include "Engine/CheckoutSuggestion.h"

namespace oxbeam {

std::string CheckoutSuggestion::displayString() const
{
    return joinedDisplayLabels(darts, " \u2192 ");
}

} // namespace oxbeam
