/*
 * Builds the engine's errors and their text form. Each named factory passes its case, plus values
 * where the case has them, to the one private constructor, which composes the text once from
 * caseName and those values. Stream output and what() then only hand out that stored text. Adding
 * a case means extending the enum, caseName and the factories together, and the constructor too if
 * it carries values.
 */
#include "Engine/EngineValidationError.h"

#include <ostream>
#include <utility>

namespace oxbeam {

namespace {

// A reason is shown in quotation marks; a quotation mark or backslash inside it is escaped
// so the text form stays unambiguous.
std::string quoted(const std::string& text)
{
    // The backslash has to be escaped as well as the quotation mark, or a reason ending in a
    // backslash would seem to escape the closing mark. The reason a"b becomes "a\"b".
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

} // namespace

// The names are string literals, so the returned pointer stays valid for the whole run. They also
// open each error's text, so renaming one changes what is shown.
const char* caseName(EngineValidationError::Case errorCase)
{
    using C = EngineValidationError::Case;
    switch (errorCase) {
    case C::quickScoreNotAchievable: return "quickScoreNotAchievable";
    case C::invalidScoreCorrection: return "invalidScoreCorrection";
    case C::matchNotActive: return "matchNotActive";
    case C::noActivePlayer: return "noActivePlayer";
    case C::wrongPlayerTurn: return "wrongPlayerTurn";
    case C::invalidDartHit: return "invalidDartHit";
    case C::quickScoreOutOfRange: return "quickScoreOutOfRange";
    case C::quickScoreRequiresDetailedDoubleIn: return "quickScoreRequiresDetailedDoubleIn";
    case C::quickScoreRequiresDetailedCheckout: return "quickScoreRequiresDetailedCheckout";
    case C::quickScoreNotSupportedInMode: return "quickScoreNotSupportedInMode";
    case C::unfinishedVisitBeforeMethodSwitch: return "unfinishedVisitBeforeMethodSwitch";
    case C::cannotSwitchToInvalidParticipantCount: return "cannotSwitchToInvalidParticipantCount";
    case C::matchNotFinishedForWinnerReversion: return "matchNotFinishedForWinnerReversion";
    }
    // Only a value outside the enumerators gets here; an empty string keeps the result usable
    // where a null pointer would not be.
    return "";
}

// The text is complete when construction ends, which lets what() be noexcept and return a pointer
// into it. That pointer lives only as long as the error object.
EngineValidationError::EngineValidationError(Case errorCase, std::int64_t total, std::int64_t darts,
                                             std::string reason)
    : case_(errorCase), total_(total), darts_(darts), reason_(std::move(reason)), text_(caseName(errorCase))
{
    if (case_ == Case::quickScoreNotAchievable) {
        text_ += "(total: " + std::to_string(total_) + ", darts: " + std::to_string(darts_) + ")";
    } else if (case_ == Case::invalidScoreCorrection) {
        // Reads the member because the parameter was moved from in the initializer list and no
        // longer holds the reason.
        text_ += "(reason: " + quoted(reason_) + ")";
    }
}

EngineValidationError EngineValidationError::quickScoreNotAchievable(std::int64_t total, std::int64_t darts)
{
    return EngineValidationError(Case::quickScoreNotAchievable, total, darts);
}

EngineValidationError EngineValidationError::invalidScoreCorrection(std::string reason)
{
    // The zeros are the neutral values for total and darts; equality compares them too, so two
    // corrections differ only by their reason.
    return EngineValidationError(Case::invalidScoreCorrection, 0, 0, std::move(reason));
}

EngineValidationError EngineValidationError::matchNotActive() { return EngineValidationError(Case::matchNotActive); }
EngineValidationError EngineValidationError::noActivePlayer() { return EngineValidationError(Case::noActivePlayer); }
EngineValidationError EngineValidationError::wrongPlayerTurn() { return EngineValidationError(Case::wrongPlayerTurn); }
EngineValidationError EngineValidationError::invalidDartHit() { return EngineValidationError(Case::invalidDartHit); }
EngineValidationError EngineValidationError::quickScoreOutOfRange()
{
    return EngineValidationError(Case::quickScoreOutOfRange);
}
EngineValidationError EngineValidationError::quickScoreRequiresDetailedDoubleIn()
{
    return EngineValidationError(Case::quickScoreRequiresDetailedDoubleIn);
}
EngineValidationError EngineValidationError::quickScoreRequiresDetailedCheckout()
{
    return EngineValidationError(Case::quickScoreRequiresDetailedCheckout);
}
EngineValidationError EngineValidationError::quickScoreNotSupportedInMode()
{
    return EngineValidationError(Case::quickScoreNotSupportedInMode);
}
EngineValidationError EngineValidationError::unfinishedVisitBeforeMethodSwitch()
{
    return EngineValidationError(Case::unfinishedVisitBeforeMethodSwitch);
}
EngineValidationError EngineValidationError::cannotSwitchToInvalidParticipantCount()
{
    return EngineValidationError(Case::cannotSwitchToInvalidParticipantCount);
}
EngineValidationError EngineValidationError::matchNotFinishedForWinnerReversion()
{
    return EngineValidationError(Case::matchNotFinishedForWinnerReversion);
}

// Prints exactly what what() returns, including any values.
std::ostream& operator<<(std::ostream& out, const EngineValidationError& error)
{
    return out << error.text();
}

} // namespace oxbeam
