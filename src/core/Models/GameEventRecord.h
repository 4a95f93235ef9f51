#pragma once

#include "Models/Date.h"
#include "Models/GameEventKind.h"
#include "Models/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>

namespace oxbeam {

// One entry of a match's event log.
struct GameEventRecord {
    Uuid id;
    GameEventKind kind;
    // Absent when no participant is concerned.
    std::optional<Uuid> playerId;
    // The match's currentRound when the entry was made.
    std::int64_t roundNumber;
    // English, stored and shown as written; never translated.
    std::string summary;
    Date timestamp;

    friend bool operator==(const GameEventRecord&, const GameEventRecord&) = default;
};

} // namespace oxbeam
