#pragma once

#include <cstdint>
#include <exception>
#include <iosfwd>
#include <string>

namespace oxbeam {

// A rule violation refused by the engine or the turn manager. Thrown before anything
// changes, so the caller's match stays as it was. The text form (text(), what()) is the
// case name, followed for a case with values by the labelled values in parentheses:
//   quickScoreNotAchievable(total: 179, darts: 3)
//   invalidScoreCorrection(reason: "Score must not be negative")
class EngineValidationError : public std::exception {
public:
    enum class Case {
        quickScoreNotAchievable,
        invalidScoreCorrection,
        matchNotActive,
        noActivePlayer,
        wrongPlayerTurn,
        invalidDartHit,
        quickScoreOutOfRange,
        quickScoreRequiresDetailedDoubleIn,
        quickScoreRequiresDetailedCheckout,
        quickScoreNotSupportedInMode,
        unfinishedVisitBeforeMethodSwitch,
        cannotSwitchToInvalidParticipantCount,
        matchNotFinishedForWinnerReversion,
    };

    static EngineValidationError quickScoreNotAchievable(std::int64_t total, std::int64_t darts);
    static EngineValidationError invalidScoreCorrection(std::string reason);
    static EngineValidationError matchNotActive();
    static EngineValidationError noActivePlayer();
    static EngineValidationError wrongPlayerTurn();
    static EngineValidationError invalidDartHit();
    static EngineValidationError quickScoreOutOfRange();
    static EngineValidationError quickScoreRequiresDetailedDoubleIn();
    static EngineValidationError quickScoreRequiresDetailedCheckout();
    static EngineValidationError quickScoreNotSupportedInMode();
    static EngineValidationError unfinishedVisitBeforeMethodSwitch();
    static EngineValidationError cannotSwitchToInvalidParticipantCount();
    static EngineValidationError matchNotFinishedForWinnerReversion();

    Case errorCase() const { return case_; }
    // The values of quickScoreNotAchievable; 0 for every other case.
    std::int64_t total() const { return total_; }
    std::int64_t darts() const { return darts_; }
    // The value of invalidScoreCorrection; empty for every other case.
    const std::string& reason() const { return reason_; }

    // The text shown in the live match screen's status banner.
    const std::string& text() const { return text_; }
    const char* what() const noexcept override { return text_.c_str(); }

    // Same case and equal values.
    friend bool operator==(const EngineValidationError& a, const EngineValidationError& b)
    {
        return a.case_ == b.case_ && a.total_ == b.total_ && a.darts_ == b.darts_ && a.reason_ == b.reason_;
    }

    friend std::ostream& operator<<(std::ostream& out, const EngineValidationError& error);

private:
    explicit EngineValidationError(Case errorCase, std::int64_t total = 0, std::int64_t darts = 0,
                                   std::string reason = {});

    Case case_;
    std::int64_t total_;
    std::int64_t darts_;
    std::string reason_;
    std::string text_;
};

// The case name alone, e.g. "matchNotActive".
const char* caseName(EngineValidationError::Case errorCase);

} // namespace oxbeam
