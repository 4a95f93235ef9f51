/*
 * Lists the kinds of match log entry and pairs each with the text that stands for it. The helpers
 * in EnumText.h find that table through the EnumCases specialisation, and the enum codec in
 * JsonCodec.h uses them to write the text and to match it exactly on reading. The enumerators'
 * numbers take no part in the JSON form.
 */
#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// The kind of one entry of a match's event log.
enum class GameEventKind {
    matchStarted,
    dartRecorded,
    visitCompleted,
    quickScoreCommitted,
    bust,
    turnSkipped,
    playerPaused,
    playerResumed,
    playerWithdrawn,
    scoreCorrected,
    matchPaused,
    matchResumed,
    matchFinished,
    winnerReverted,
};

template <>
struct EnumCases<GameEventKind> {
    // Ends up in the decoding error for an unknown text: "foo" is not a GameEventKind.
    static constexpr std::string_view typeName = "GameEventKind";
    // Needs an entry for each enumerator. One left out still compiles, but rawValue then gives an
    // empty text, which fromRawValue does not find again.
    static constexpr std::array values{
        std::pair{GameEventKind::matchStarted, std::string_view{"matchStarted"}},
        std::pair{GameEventKind::dartRecorded, std::string_view{"dartRecorded"}},
        std::pair{GameEventKind::visitCompleted, std::string_view{"visitCompleted"}},
        std::pair{GameEventKind::quickScoreCommitted, std::string_view{"quickScoreCommitted"}},
        std::pair{GameEventKind::bust, std::string_view{"bust"}},
        std::pair{GameEventKind::turnSkipped, std::string_view{"turnSkipped"}},
        std::pair{GameEventKind::playerPaused, std::string_view{"playerPaused"}},
        std::pair{GameEventKind::playerResumed, std::string_view{"playerResumed"}},
        std::pair{GameEventKind::playerWithdrawn, std::string_view{"playerWithdrawn"}},
        std::pair{GameEventKind::scoreCorrected, std::string_view{"scoreCorrected"}},
        std::pair{GameEventKind::matchPaused, std::string_view{"matchPaused"}},
        std::pair{GameEventKind::matchResumed, std::string_view{"matchResumed"}},
        std::pair{GameEventKind::matchFinished, std::string_view{"matchFinished"}},
        std::pair{GameEventKind::winnerReverted, std::string_view{"winnerReverted"}},
    };
};

} // namespace oxbeam
