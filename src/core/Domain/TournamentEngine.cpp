/*
 * Builds tournaments from a seed order and carries results through them, each function returning a
 * new value and keeping no state. createTournament() settles the seed order and hands it to one of
 * the two generators. Pairings refer to each other by id, so the links still hold in a copied
 * tournament. recordMatchCompletion() works on such a copy: it follows a pairing's link to move
 * the winner on, and asks computeStandings() for the leader once a round robin is complete. The
 * order of participantIds is the seed order and also breaks ties in the table.
 */
#include "Domain/TournamentEngine.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>

namespace oxbeam::TournamentEngine {

namespace {

using Rounds = std::vector<std::vector<TournamentMatchRecord>>;

// True when the text is empty or only white space and line breaks (Unicode White_Space).
// Bytes that are not UTF-8 count as text.
bool isBlank(const std::string& text)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    while (offset < length) {
        UChar32 codePoint = 0;
        // Steps over one whole character and gives a negative value for malformed bytes, which
        // must be caught before the white-space test.
        U8_NEXT(bytes, offset, length, codePoint);
        if (codePoint < 0 || !u_isUWhiteSpace(codePoint)) return false;
    }
    return true;
}

// Draws one id per call, so the order of calls decides which pairing gets which id.
TournamentMatchRecord newMatch(UuidGenerator& ids, std::int64_t roundIndex, std::int64_t matchNumberInRound)
{
    return TournamentMatchRecord{
        .id = ids.next(),
        .roundIndex = roundIndex,
        .matchNumberInRound = matchNumberInRound,
        .player1Id = std::nullopt,
        .player2Id = std::nullopt,
        .winnerId = std::nullopt,
        .isBye = false,
        .linkedMatchId = std::nullopt,
        .nextTournamentMatchId = std::nullopt,
        .nextSlotIsPlayer1 = true,
        .player1ScoreSummary = std::nullopt,
        .player2ScoreSummary = std::nullopt,
    };
}

// Seeds in first-round slot order: consecutive pairs meet, and seeds 1 and 2 can only meet
// in the final. Size 8 gives 1, 8, 4, 5, 2, 7, 3, 6.
std::vector<std::size_t> standardSeedPairs(std::size_t bracketSize)
{
    std::vector<std::size_t> seeds{1, 2};
    // Each doubling gives seed s the opponent b + 1 - s, so the seeds of a pair add up to b + 1.
    // From 1, 2 size 4 gives 1, 4, 2, 3, and size 8 then puts 8 beside 1 and 5 beside 4. Size 2
    // skips the loop.
    for (std::size_t b = 4; b <= bracketSize; b *= 2) {
        std::vector<std::size_t> next;
        next.reserve(b);
        for (const std::size_t seed : seeds) {
            next.push_back(seed);
            next.push_back(b + 1 - seed);
        }
        seeds = std::move(next);
    }
    return seeds;
}

// Puts the winner into the slot of the pairing the decided one leads to, if that exists.
// `decided` may be one of `matches`, even the pairing it leads to.
void advanceWinner(const Uuid& winnerId, const TournamentMatchRecord& decided,
                   std::vector<TournamentMatchRecord>& matches)
{
    // A final and the pairings of a round robin lead nowhere and stop here.
    if (!decided.nextTournamentMatchId) return;
    const Uuid nextId = *decided.nextTournamentMatchId;
    const bool intoPlayer1 = decided.nextSlotIsPlayer1;
    const auto next = std::find_if(matches.begin(), matches.end(),
                                   [&](const TournamentMatchRecord& m) { return m.id == nextId; });
    if (next != matches.end()) (intoPlayer1 ? next->player1Id : next->player2Id) = winnerId;
}

} // namespace

TournamentRecord createTournament(const std::string& name, TournamentFormat format,
                                  TournamentSeedingMode seedingMode, const GameRules& rules,
                                  const std::vector<PlayerProfile>& participants, const Clock& clock,
                                  RandomSource& random, UuidGenerator& ids)
{
    std::vector<Uuid> seededIds;
    seededIds.reserve(participants.size());
    for (const auto& player : participants) seededIds.push_back(player.id);
    // The shuffled order is what gets stored, so it also decides ties in the table later.
    if (format == TournamentFormat::randomizedBracket || seedingMode == TournamentSeedingMode::random) {
        random.shuffle(seededIds);
    }

    // Must come before the return value is built, which moves seededIds away. The pairings
    // therefore draw their ids before the tournament does.
    auto matches = format == TournamentFormat::roundRobin ? generateRoundRobinMatches(seededIds, ids)
                                                          : generateSingleEliminationMatches(seededIds, ids);

    return TournamentRecord{
        .id = ids.next(),
        .name = isBlank(name) ? std::string{"Tournament"} : name,
        .format = format,
        .seedingMode = seedingMode,
        .rules = rules,
        .participantIds = std::move(seededIds),
        .matches = std::move(matches),
        .winnerId = std::nullopt,
        .createdAt = clock.now(),
    };
}

std::vector<TournamentMatchRecord> generateSingleEliminationMatches(const std::vector<Uuid>& seededIds,
                                                                    UuidGenerator& ids)
{
    const std::size_t playerCount = seededIds.size();
    if (playerCount < 2) return {};

    // Five players: the size goes 2, 4, 8 and the rounds 1, 2, 3, which leaves three byes.
    std::size_t bracketSize = 2;
    std::size_t roundCount = 1;
    while (bracketSize < playerCount) {
        bracketSize *= 2;
        ++roundCount;
    }

    std::vector<std::optional<Uuid>> slots;
    slots.reserve(bracketSize);
    for (const std::size_t seed : standardSeedPairs(bracketSize)) {
        // Seeds past the last player leave an empty slot. Five players give 1, -, 4, 5, 2, -, 3,
        // -, so only seeds 4 and 5 play in round one.
        slots.push_back(seed <= playerCount ? std::optional{seededIds[seed - 1]} : std::nullopt);
    }

    Rounds rounds(roundCount);
    for (std::size_t r = 0; r < roundCount; ++r) {
        const std::size_t matchCount = bracketSize >> (r + 1);
        rounds[r].reserve(matchCount);
        for (std::size_t k = 0; k < matchCount; ++k) {
            rounds[r].push_back(newMatch(ids, static_cast<std::int64_t>(r + 1), static_cast<std::int64_t>(k + 1)));
        }
    }
    // Linking waits until all rounds exist, since it needs the ids of the round after. Pairings 0
    // and 1 feed pairing 0 of the next round, 2 and 3 feed pairing 1; the even one fills player 1.
    // The last round is left unlinked.
    for (std::size_t r = 0; r + 1 < roundCount; ++r) {
        for (std::size_t j = 0; j < rounds[r].size(); ++j) {
            rounds[r][j].nextTournamentMatchId = rounds[r + 1][j / 2].id;
            rounds[r][j].nextSlotIsPlayer1 = j % 2 == 0;
        }
    }

    std::vector<TournamentMatchRecord> all;
    all.reserve(bracketSize - 1);
    for (auto& round : rounds) {
        for (auto& match : round) all.push_back(std::move(match));
    }

    // The first round leads the list.
    for (std::size_t k = 0; k < bracketSize / 2; ++k) {
        // advanceWinner() searches the flat list, so byes are settled only now; the list no longer
        // grows, which keeps this reference valid.
        auto& match = all[k];
        match.player1Id = slots[2 * k];
        match.player2Id = slots[2 * k + 1];
        // Every first-round pair holds a seed of the top half, so at most one side is empty.
        if (match.player1Id.has_value() != match.player2Id.has_value()) {
            match.isBye = true;
            match.winnerId = match.player1Id ? match.player1Id : match.player2Id;
            // Only first-round pairings are visited: a later one with a single player so far is
            // waiting for an opponent, not a bye.
            advanceWinner(*match.winnerId, match, all);
        }
    }
    return all;
}

std::vector<TournamentMatchRecord> generateRoundRobinMatches(const std::vector<Uuid>& seededIds, UuidGenerator& ids)
{
    if (seededIds.size() < 2) return {};

    std::vector<std::optional<Uuid>> slots(seededIds.begin(), seededIds.end());
    // With an odd number, whoever meets the empty slot sits the round out.
    if (slots.size() % 2 != 0) slots.emplace_back(std::nullopt);
    // An even count of n slots gives n - 1 rounds. Four players A, B, C, D meet as A-D, B-C, then
    // A-C, D-B, then A-B, C-D.
    const std::size_t slotCount = slots.size();

    std::vector<TournamentMatchRecord> all;
    all.reserve(seededIds.size() * (seededIds.size() - 1) / 2);
    for (std::size_t round = 1; round < slotCount; ++round) {
        std::int64_t numberInRound = 0;
        for (std::size_t k = 0; k < slotCount / 2; ++k) {
            const auto& first = slots[k];
            const auto& second = slots[slotCount - 1 - k];
            // Skipped before the number is raised, so the pairings of a round are numbered without
            // a gap.
            if (!first || !second) continue;
            auto match = newMatch(ids, static_cast<std::int64_t>(round), ++numberInRound);
            match.player1Id = first;
            match.player2Id = second;
            all.push_back(std::move(match));
        }
        // Slot 0 stays; the last slot moves to position 1 and the rest shift along.
        std::rotate(slots.begin() + 1, slots.end() - 1, slots.end());
    }
    return all;
}

TournamentRecord recordMatchCompletion(const TournamentRecord& tournament, const Uuid& tournamentMatchId,
                                       const Uuid& winnerId, const std::optional<Uuid>& linkedMatchId)
{
    TournamentRecord updated = tournament;
    auto& matches = updated.matches;
    const auto recorded = std::find_if(matches.begin(), matches.end(),
                                       [&](const TournamentMatchRecord& m) { return m.id == tournamentMatchId; });
    if (recorded == matches.end()) return updated;

    recorded->winnerId = winnerId;
    recorded->linkedMatchId = linkedMatchId;
    advanceWinner(winnerId, *recorded, matches);

    if (updated.format == TournamentFormat::roundRobin) {
        const bool allDecided = std::all_of(matches.begin(), matches.end(),
                                            [](const TournamentMatchRecord& m) { return m.winnerId.has_value(); });
        if (allDecided) {
            const auto standings = computeStandings(updated);
            updated.winnerId = standings.empty() ? std::nullopt : std::optional{standings.front().playerId};
        }
    } else {
        // The pairing was found, so the list is not empty and the highest round has a pairing to
        // read. Its winner is absent until the final is decided, and that absence is copied too.
        std::int64_t finalRound = matches.front().roundIndex;
        for (const auto& match : matches) finalRound = std::max(finalRound, match.roundIndex);
        const auto finalMatch = std::find_if(matches.begin(), matches.end(),
                                        [&](const TournamentMatchRecord& m) { return m.roundIndex == finalRound; });
        updated.winnerId = finalMatch->winnerId;
    }
    return updated;
}

std::vector<TournamentStanding> computeStandings(const TournamentRecord& tournament)
{
    std::map<Uuid, std::int64_t> played;
    std::map<Uuid, std::int64_t> wins;
    for (const auto& match : tournament.matches) {
        // Without both players and a winner a pairing counts for neither side, so played and wins
        // grow from the same pairings.
        if (match.isBye || !match.winnerId || !match.player1Id || !match.player2Id) continue;
        ++played[*match.player1Id];
        ++played[*match.player2Id];
        ++wins[*match.winnerId];
    }

    // A player with no decided pairing has no entry and reads as 0; find() also leaves the map
    // unchanged, unlike operator[].
    const auto countOf = [](const std::map<Uuid, std::int64_t>& counts, const Uuid& id) {
        const auto found = counts.find(id);
        return found == counts.end() ? std::int64_t{0} : found->second;
    };

    std::vector<TournamentStanding> rows;
    rows.reserve(tournament.participantIds.size());
    std::int64_t seed = 0;
    for (const Uuid& playerId : tournament.participantIds) {
        const std::int64_t playedCount = countOf(played, playerId);
        const std::int64_t winCount = countOf(wins, playerId);
        rows.push_back(TournamentStanding{
            .id = playerId,
            .playerId = playerId,
            .played = playedCount,
            .wins = winCount,
            .losses = std::max<std::int64_t>(playedCount - winCount, 0),
            .points = 2 * winCount,
            .seed = ++seed,
        });
    }
    // Three players with one win each all have 2 points and 1 win, so seed 1 leads; seeds are
    // distinct, which leaves no tie.
    std::stable_sort(rows.begin(), rows.end(), [](const TournamentStanding& a, const TournamentStanding& b) {
        if (a.points != b.points) return a.points > b.points;
        if (a.wins != b.wins) return a.wins > b.wins;
        return a.seed < b.seed;
    });
    return rows;
}

} // namespace oxbeam::TournamentEngine
