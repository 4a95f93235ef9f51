/*
 * Builds two fixed match records for tests to write out and read back. cricketMatch puts together
 * rules, three players, two turns and four events; finishedX01Match takes that record and turns
 * parts of it into a finished match. Records point to each other by id, and ids come from small
 * numbers, so the same number has to be used wherever the same player is meant. Each call builds a
 * new value, which a test may change freely.
 */
#pragma once

// Realistic records for the JSON tests, with whole-second dates as the file keeps them.

#include "Models/IsoDate.h"
#include "Models/MatchStateSnapshot.h"

#include <string>

namespace oxbeam::samples {

// The low 16 bits of n become the last four hex digits, so equal numbers give equal ids, and 65537
// would give the same id as 1.
inline Uuid id(int n)
{
    // Lower-case text on purpose: ids read in either case.
    std::string text = "6f1c2a9e-4b7d-4e21-9a3c-00000000";
    const char* digits = "0123456789abcdef";
    // The highest digit goes first: 301 is 0x12d, so the shifts 12, 8, 4 and 0 add 0, 1, 2 and d.
    for (int shift = 12; shift >= 0; shift -= 4) text.push_back(digits[(n >> shift) & 0xF]);
    // The 32 fixed characters and these four make up the 36 of a full UUID text, which the
    // unchecked dereference relies on.
    return *Uuid::fromString(text);
}

inline Date date(const char* text)
{
    // Dereferenced without a check, so the text has to be one that isoDateFromString can read.
    return *isoDateFromString(text);
}

inline GameRules cricketRules()
{
    // Arguments go by position. Values for the other modes are filled in too, and finishedX01Match
    // keeps them when it changes the mode and the in rule.
    return GameRules(GameMode::cricket, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, 3, 1,
                     CricketVariant::cutThroat, 3, KillerActivationRule::double_, KillerDamageRule::onePerHit,
                     KillerSelfHitRule::loseLife, true, AroundTheClockHitRule::any, 8,
                     CountUpTieBreakRule::suddenDeathExtraRound, 7, true);
}

// n gives both the id and the order index, n - 1, so players are numbered from 1 in the order of
// orderedPlayerIds. Visit and checkout counters are not set here; callers fill in the ones they
// need.
inline MatchParticipantState cricketPlayer(int n, const char* name, std::int64_t onTwenty)
{
    MatchParticipantState player{
        .id = id(n),
        .displayName = name,
        .colorHex = "#35C681",
        .orderIndex = n - 1,
        .availability = PlayerAvailabilityStatus::active,
        .isBot = false,
        .botDifficulty = BotDifficulty::club,
        .score = 0,
        .x01HasOpenedDoubleIn = true,
        .legsWon = 0,
        .setsWon = 0,
        .cricketMarks = {{20, onTwenty}, {19, 0}, {18, 0}, {17, 0}, {16, 0}, {15, 0}, {25, 0}},
        .killerTargetNumber = std::nullopt,
        .killerLives = 0,
        .isKillerActive = false,
        .aroundTheClockTarget = 1,
        .aroundTheClockCompleted = false,
    };
    return player;
}

// A cricket match two visits in: one dart by dart, one quick score; a bot in the middle of
// its visit; linked to a tournament pairing.
inline MatchStateSnapshot cricketMatch()
{
    auto anna = cricketPlayer(1, "Anna Kowalska", 2);
    anna.turnsCompleted = 1;
    anna.lastVisitSummary = "T20, S20, Miss";
    // The face value of the darts, 60 + 20 + 0. The score below is a separate number and matches
    // scoreAfter in her turn.
    anna.bestVisitScore = 80;
    anna.recordedDartsCount = 3;
    anna.recordedPointsFromDarts = 80;
    anna.score = 20;
    auto bot = cricketPlayer(2, "Bot ~75", 0);
    bot.colorHex = "#F5C56D";
    bot.isBot = true;
    bot.botDifficulty = BotDifficulty::pro;
    bot.turnsCompleted = 1;
    bot.bustsCount = 1;
    auto jan = cricketPlayer(3, "Jan de Vries", 1);
    jan.availability = PlayerAvailabilityStatus::pausedTemporarily;

    const auto started = date("2024-02-29T19:30:00Z");
    // Participants are copied into the map, so changes to anna, bot and jan have to come before
    // this. Turn 203 is still open: it is in currentTurnId but not in turns, and
    // totalCompletedTurns stays at 2.
    return MatchStateSnapshot{
        .id = id(100),
        .rules = cricketRules(),
        .orderedPlayerIds = {anna.id, bot.id, jan.id},
        .participants = {{anna.id, anna}, {bot.id, bot}, {jan.id, jan}},
        .currentPlayerId = bot.id,
        .currentTurnId = id(203),
        .currentRound = 2,
        .currentLegNumber = 1,
        .currentSetNumber = 1,
        .legStartingPlayerIndex = 0,
        .extraSuddenDeathRounds = 0,
        .totalCompletedTurns = 2,
        .currentVisitDarts = {DartHit{id(301), 19, DartMultiplier::double_}},
        .scoreAtStartOfVisit = 0,
        .openedDoubleInAtStartOfVisit = true,
        .status = MatchStatus::inProgress,
        .winnerId = std::nullopt,
        .coWinnerIds = {},
        .turns =
            {
                TurnRecord{
                    .id = id(201),
                    .playerId = anna.id,
                    .roundNumber = 1,
                    .turnIndex = 1,
                    .inputMethod = ScoringInputMethod::dartByDart,
                    .darts = {DartHit{id(311), 20, DartMultiplier::triple},
                              DartHit{id(312), 20, DartMultiplier::single}, DartHit{id(313), 0, DartMultiplier::miss}},
                    .quickScoreEntry = std::nullopt,
                    .totalPointsScored = 20,
                    .scoreBefore = 0,
                    .scoreAfter = 20,
                    .isBust = false,
                    .isSkipped = false,
                    .isWinningTurn = false,
                    .timestamp = date("2024-02-29T19:31:10Z"),
                },
                TurnRecord{
                    .id = id(202),
                    .playerId = bot.id,
                    .roundNumber = 1,
                    .turnIndex = 2,
                    .inputMethod = ScoringInputMethod::quickScore,
                    .darts = {},
                    .quickScoreEntry = QuickScoreEntryRecord{.totalScore = 45, .dartsUsed = 3},
                    .totalPointsScored = 0,
                    .scoreBefore = 0,
                    .scoreAfter = 0,
                    .isBust = true,
                    .isSkipped = false,
                    .isWinningTurn = false,
                    .timestamp = date("2024-02-29T19:32:00Z"),
                },
            },
        .events =
            {
                GameEventRecord{id(401), GameEventKind::matchStarted, std::nullopt, 1, "Match started", started},
                GameEventRecord{id(402), GameEventKind::visitCompleted, anna.id, 1, "Anna Kowalska scored 20",
                                date("2024-02-29T19:31:10Z")},
                GameEventRecord{id(403), GameEventKind::bust, bot.id, 1, "Bot ~75 bust",
                                date("2024-02-29T19:32:00Z")},
                GameEventRecord{id(404), GameEventKind::playerPaused, jan.id, 2, "Jan de Vries paused",
                                date("2024-02-29T19:32:30Z")},
            },
        .startedAt = started,
        .finishedAt = std::nullopt,
        .lastUpdatedAt = date("2024-02-29T19:32:41Z"),
        .tournamentId = id(500),
        .tournamentMatchId = id(501),
    };
}

// An x01 match that has finished, with a killer number and a checkout on the winner.
inline MatchStateSnapshot finishedX01Match()
{
    // What is not changed below stays as in the cricket match, such as the events, the current
    // turn id and the other two players' marks.
    auto match = cricketMatch();
    match.id = id(110);
    match.rules.gameMode = GameMode::x01;
    match.rules.x01InRule = X01InRule::doubleIn;
    match.status = MatchStatus::finished;
    match.winnerId = id(1);
    match.coWinnerIds = {id(1), id(2)};
    match.currentPlayerId = std::nullopt;
    match.currentVisitDarts.clear();
    match.finishedAt = date("2024-03-01T00:00:00Z");
    match.tournamentId = std::nullopt;
    match.tournamentMatchId = std::nullopt;
    // A reference into the map, so the lines below change the record itself.
    auto& winner = match.participants.at(id(1));
    winner.cricketMarks.clear();
    winner.killerTargetNumber = 17;
    winner.highestCheckout = 121;
    winner.successfulCheckouts = 1;
    winner.checkoutAttempts = 4;
    winner.recorded180s = 2;
    winner.legsWon = 2;
    winner.setsWon = 1;
    winner.score = -3;
    match.turns[0].isWinningTurn = true;
    // turns[1] is the bot's quick score, the one turn here that has an entry to dereference. The
    // entry keeps its 45 points but loses its dart count, so an absent value sits inside a present
    // one.
    match.turns[1].quickScoreEntry->dartsUsed = std::nullopt;
    // A skipped turn: no input method, no darts, and the same score before and after. Its
    // timestamp is earlier than the start of the match.
    match.turns.push_back(TurnRecord{
        .id = id(204),
        .playerId = id(3),
        .roundNumber = 2,
        .turnIndex = 3,
        .inputMethod = std::nullopt,
        .darts = {},
        .quickScoreEntry = std::nullopt,
        .totalPointsScored = 0,
        .scoreBefore = 301,
        .scoreAfter = 301,
        .isBust = false,
        .isSkipped = true,
        .isWinningTurn = false,
        .timestamp = date("2023-12-31T23:59:59Z"),
    });
    match.totalCompletedTurns = 3;
    return match;
}

} // namespace oxbeam::samples
