#include "Engine/CheckoutSuggestion.h"

namespace oxbeam {

std::string CheckoutSuggestion::displayString() const
{
    std::string text;
    for (const auto& dart : darts) {
        if (!text.empty()) text += " \u2192 ";
        text += dart.displayLabel();
    }
    return text;
}

} // namespace oxbeam
