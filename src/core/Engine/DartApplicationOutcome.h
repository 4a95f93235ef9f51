#pragma once

#include "Models/MatchStateSnapshot.h"

#include <string>

namespace oxbeam {

// What one dart, quick score or early visit end produced. No equality: callers read the
// fields.
struct DartApplicationOutcome {
    // The new state of the match.
    MatchStateSnapshot snapshot;
    // The visit closed: the turn passed, a leg ended or the match ended.
    bool visitEnded = false;
    // The visit ended in a bust (x01 only).
    bool isBust = false;
    // Exactly when snapshot.status is finished; a won leg that starts another leg is no win.
    bool isWin = false;
    // The English summary of this dart's or visit's own event (not of a following won-leg or
    // match-finished entry).
    std::string eventSummary;
};

} // namespace oxbeam
