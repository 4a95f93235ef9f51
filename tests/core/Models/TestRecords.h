#pragma once

// Ready-made records for tests of every folder: GameRules has no default, so records that
// hold one are built from here.

#include "Models/GameRules.h"
#include "Models/MatchParticipantState.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/PlayerComputedStatistics.h"
#include "Models/TurnRecord.h"
#include "Models/Uuid.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace oxbeam::test {

// 501, straight in, double out, one leg and one set; the other modes' usual settings.
inline GameRules testRules(GameMode mode = GameMode::x01)
{
    return GameRules(mode, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, 1, 1, CricketVariant::standard,
                     3, KillerActivationRule::double_, KillerDamageRule::onePerHit, KillerSelfHitRule::ignore, false,
                     AroundTheClockHitRule::any, 10, CountUpTieBreakRule::sharedWin, 7, false);
}

// An id whose last byte is `n`, for readable fixtures.
inline Uuid testId(std::uint8_t n)
{
    Uuid id;
    id.bytes[15] = n;
    return id;
}

inline MatchParticipantState testParticipant(const Uuid& id, std::string name = "Player",
                                             PlayerAvailabilityStatus availability = PlayerAvailabilityStatus::active)
{
    return MatchParticipantState{
        .id = id,
        .displayName = std::move(name),
        .colorHex = "#3366FF",
        .orderIndex = 0,
        .availability = availability,
        .isBot = false,
        .botDifficulty = BotDifficulty::club,
        .score = 501,
        .x01HasOpenedDoubleIn = true,
        .legsWon = 0,
        .setsWon = 0,
        .cricketMarks = {},
        .killerTargetNumber = std::nullopt,
        .killerLives = 0,
        .isKillerActive = false,
        .aroundTheClockTarget = 1,
        .aroundTheClockCompleted = false,
    };
}

// The figures of a player without any finished match.
inline PlayerComputedStatistics emptyStatistics(const Uuid& player)
{
    return PlayerComputedStatistics{.playerId = player,
                                    .matchesPlayed = 0,
                                    .matchesWon = 0,
                                    .matchesLost = 0,
                                    .winPercentage = std::nullopt,
                                    .totalRecordedDarts = std::nullopt,
                                    .totalPointsFromRecordedDarts = std::nullopt,
                                    .totalPointsAllVisits = 0,
                                    .threeDartAverage = std::nullopt,
                                    .bestVisit = std::nullopt,
                                    .count180s = 0,
                                    .bustsCount = 0,
                                    .checkoutPercentage = std::nullopt,
                                    .highestCheckout = std::nullopt,
                                    .firstNineAverage = std::nullopt,
                                    .missPercentage = std::nullopt,
                                    .sectorHitCounts = {},
                                    .performanceHistory = {}};
}

// A just-started match of the given players (in throwing order), the first one up.
inline MatchStateSnapshot testSnapshot(const std::vector<Uuid>& playerIds, GameRules rules = testRules())
{
    std::map<Uuid, MatchParticipantState> participants;
    for (std::size_t i = 0; i < playerIds.size(); ++i) {
        auto participant = testParticipant(playerIds[i], "Player " + std::to_string(i + 1));
        participant.orderIndex = static_cast<std::int64_t>(i);
        participant.score = rules.x01StartingScore;
        participants.emplace(playerIds[i], participant);
    }
    const Date start{std::chrono::seconds{1'700'000'000}};
    return MatchStateSnapshot{
        .id = testId(200),
        .rules = rules,
        .orderedPlayerIds = playerIds,
        .participants = std::move(participants),
        .currentPlayerId = playerIds.empty() ? std::nullopt : std::optional<Uuid>(playerIds.front()),
        .currentTurnId = testId(201),
        .currentRound = 1,
        .currentLegNumber = 1,
        .currentSetNumber = 1,
        .legStartingPlayerIndex = 0,
        .extraSuddenDeathRounds = 0,
        .totalCompletedTurns = 0,
        .currentVisitDarts = {},
        .scoreAtStartOfVisit = rules.x01StartingScore,
        .openedDoubleInAtStartOfVisit = true,
        .status = MatchStatus::inProgress,
        .winnerId = std::nullopt,
        .coWinnerIds = {},
        .turns = {},
        .events = {},
        .startedAt = start,
        .finishedAt = std::nullopt,
        .lastUpdatedAt = start,
        .tournamentId = std::nullopt,
        .tournamentMatchId = std::nullopt,
    };
}

// A dart with an id of its own: every call gives the next one (first byte 0xDA, so they
// never meet a testId).
inline DartHit testDart(std::int64_t sector, DartMultiplier multiplier)
{
    static std::uint16_t next = 0;
    ++next;
    Uuid id;
    id.bytes[0] = 0xDA;
    id.bytes[14] = static_cast<std::uint8_t>(next >> 8);
    id.bytes[15] = static_cast<std::uint8_t>(next & 0xFF);
    return DartHit{id, sector, multiplier};
}

// A visit of a 501 game entered dart by dart, worth `points`: not bust, skipped or winning.
inline TurnRecord testVisit(const Uuid& player, std::vector<DartHit> darts, std::int64_t points)
{
    return TurnRecord{.id = Uuid{},
                      .playerId = player,
                      .roundNumber = 1,
                      .turnIndex = 1,
                      .inputMethod = ScoringInputMethod::dartByDart,
                      .darts = std::move(darts),
                      .quickScoreEntry = std::nullopt,
                      .totalPointsScored = points,
                      .scoreBefore = 501,
                      .scoreAfter = 501 - points,
                      .isBust = false,
                      .isSkipped = false,
                      .isWinningTurn = false,
                      .timestamp = Date{}};
}

// The same visit entered as a quick score of `total` (with the darts it took, if given).
inline TurnRecord testQuickVisit(const Uuid& player, std::int64_t total, std::optional<std::int64_t> dartsUsed)
{
    TurnRecord visit = testVisit(player, {}, total);
    visit.inputMethod = ScoringInputMethod::quickScore;
    visit.quickScoreEntry = QuickScoreEntryRecord{total, dartsUsed};
    return visit;
}

} // namespace oxbeam::test
