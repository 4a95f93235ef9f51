#include "Models/JsonTournamentMatchRecord.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<TournamentMatchRecord>::encode(const TournamentMatchRecord& pairing)
{
    return JsonObjectWriter()
        .put("id", pairing.id)
        .put("roundIndex", pairing.roundIndex)
        .put("matchNumberInRound", pairing.matchNumberInRound)
        .putOptional("player1Id", pairing.player1Id)
        .putOptional("player2Id", pairing.player2Id)
        .putOptional("winnerId", pairing.winnerId)
        .put("isBye", pairing.isBye)
        .putOptional("linkedMatchId", pairing.linkedMatchId)
        .putOptional("nextTournamentMatchId", pairing.nextTournamentMatchId)
        .put("nextSlotIsPlayer1", pairing.nextSlotIsPlayer1)
        .putOptional("player1ScoreSummary", pairing.player1ScoreSummary)
        .putOptional("player2ScoreSummary", pairing.player2ScoreSummary)
        .take();
}

TournamentMatchRecord JsonCodec<TournamentMatchRecord>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return TournamentMatchRecord{
        .id = member.required<Uuid>("id"),
        .roundIndex = member.required<std::int64_t>("roundIndex"),
        .matchNumberInRound = member.required<std::int64_t>("matchNumberInRound"),
        .player1Id = member.optional<Uuid>("player1Id"),
        .player2Id = member.optional<Uuid>("player2Id"),
        .winnerId = member.optional<Uuid>("winnerId"),
        .isBye = member.required<bool>("isBye"),
        .linkedMatchId = member.optional<Uuid>("linkedMatchId"),
        .nextTournamentMatchId = member.optional<Uuid>("nextTournamentMatchId"),
        .nextSlotIsPlayer1 = member.required<bool>("nextSlotIsPlayer1"),
        .player1ScoreSummary = member.optional<std::string>("player1ScoreSummary"),
        .player2ScoreSummary = member.optional<std::string>("player2ScoreSummary"),
    };
}

} // namespace oxbeam
