#pragma once

#include "Models/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>

namespace oxbeam {

// One pairing of a tournament, in a bracket or a round-robin schedule.
struct TournamentMatchRecord {
    // A match played for this pairing carries it as tournamentMatchId.
    Uuid id;
    // From 1.
    std::int64_t roundIndex;
    // From 1 within the round.
    std::int64_t matchNumberInRound;
    // Absent until known: a bracket slot waiting for an earlier winner, or an empty slot.
    std::optional<Uuid> player1Id;
    std::optional<Uuid> player2Id;
    // For a bye, the player who advances without playing.
    std::optional<Uuid> winnerId;
    bool isBye;
    // The match whose result was recorded here.
    std::optional<Uuid> linkedMatchId;
    // Brackets: where the winner moves on to; absent in the final and in round robins.
    std::optional<Uuid> nextTournamentMatchId;
    // Brackets: the winner becomes player1Id (true) or player2Id (false) of the next pairing.
    bool nextSlotIsPlayer1;
    // Nothing sets the score texts; they are carried through files untouched.
    std::optional<std::string> player1ScoreSummary = std::nullopt;
    std::optional<std::string> player2ScoreSummary = std::nullopt;

    // Only such a pairing is offered for play.
    constexpr bool isReadyToPlay() const
    {
        return !isBye && !winnerId.has_value() && player1Id.has_value() && player2Id.has_value();
    }

    friend bool operator==(const TournamentMatchRecord&, const TournamentMatchRecord&) = default;
};

} // namespace oxbeam
