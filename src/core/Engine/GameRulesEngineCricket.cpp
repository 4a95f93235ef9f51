// Cricket on 20 to 15 and the bull: three marks close a number, further marks score while an
// opponent still has it open; the variant decides who gets those points.

#include "Engine/GameRulesEngine.h"
#include "Engine/GameRulesEngineInternal.h"

#include <algorithm>
#include <utility>

namespace oxbeam::GameRulesEngine::detail {

namespace {

// Settles one dart on a working copy of the match: the dart joins the visit, marks and points are
// worked out, and the thrower is stored back before the win test. The visit then goes one of three
// ways: a win closes it through finishMatch, fewer than three darts leave it open, and a third
// dart closes it and passes the turn. The thrower is held as a copy beside the snapshot, so
// changes to him count only once stored, while opponents are read and changed in the snapshot
// itself. A number without an entry reads as zero marks.
std::int64_t marksOn(const MatchParticipantState& participant, std::int64_t sector)
{
    const auto it = participant.cricketMarks.find(sector);
    return it == participant.cricketMarks.end() ? 0 : it->second;
}

// Everybody in throwing order but the thrower and the withdrawn; paused and eliminated
// players still count.
std::vector<Uuid> opponentsOf(const MatchStateSnapshot& s, const Uuid& thrower)
{
    return participantsInOrder(s, [&](const Uuid& playerId, const MatchParticipantState& participant) {
        return playerId != thrower && participant.availability != PlayerAvailabilityStatus::withdrawn;
    });
}

std::int64_t markCount(DartMultiplier multiplier)
{
    return rawValue(multiplier);
}

bool hasClosedEverything(const MatchParticipantState& participant)
{
    return std::all_of(cricketSectors.begin(), cricketSectors.end(),
                       [&](std::int64_t sector) { return marksOn(participant, sector) >= 3; });
}

bool hasWon(const MatchStateSnapshot& s, const MatchParticipantState& p, const std::vector<Uuid>& opponents)
{
    if (!hasClosedEverything(p)) return false;
    const auto scoreOf = [&](const Uuid& id) { return s.participants.at(id).score; };
    switch (s.rules.cricketVariant) {
    case CricketVariant::standard:
        // A tie is enough, so with all numbers closed 60 against 60 wins. Without opponents the
        // test is true and closing the seven numbers wins alone.
        return std::all_of(opponents.begin(), opponents.end(), [&](const Uuid& id) { return p.score >= scoreOf(id); });
    case CricketVariant::cutThroat:
        // Points are a penalty here, so the lowest score wins: 40 beats 40 and 60, but 41 loses
        // against 40.
        return std::all_of(opponents.begin(), opponents.end(), [&](const Uuid& id) { return p.score <= scoreOf(id); });
    case CricketVariant::noScore: return true;
    }
    return false;
}

} // namespace

DartApplicationOutcome applyCricketDart(const DartHit& dart, MatchParticipantState p, MatchStateSnapshot s,
                                        Date timestamp, UuidGenerator& ids)
{
    add(p.recordedDartsCount, 1);
    s.currentVisitDarts.push_back(dart);

    const auto opponents = opponentsOf(s, p.id);
    const bool cricketNumber =
        std::find(cricketSectors.begin(), cricketSectors.end(), dart.sector) != cricketSectors.end();
    if (cricketNumber && dart.multiplier != DartMultiplier::miss) {
        // Marks run from 0 to 3; a stored value outside counts as the nearest end, so a dart
        // scores no more than its own marks beyond the third (and nothing overflows).
        const std::int64_t old = std::clamp<std::int64_t>(marksOn(p, dart.sector), 0, 3);
        // With two marks on 20, a triple gives a total of 5: three are stored and the excess of 2
        // is worth 40 points if an opponent is still open.
        const std::int64_t total = old + markCount(dart.multiplier);
        p.cricketMarks[dart.sector] = std::min<std::int64_t>(total, 3);
        const std::int64_t excess = total - 3;
        std::vector<Uuid> open;
        for (const auto& id : opponents) {
            if (marksOn(s.participants.at(id), dart.sector) < 3) open.push_back(id);
        }
        // Once every opponent has closed the number, further marks on it score nothing in any
        // variant.
        if (excess >= 1 && !open.empty()) {
            const std::int64_t points = dart.sector * excess;
            switch (s.rules.cricketVariant) {
            case CricketVariant::standard:
                add(p.score, points);
                add(p.recordedPointsFromDarts, points);
                break;
            case CricketVariant::noScore: break;
            case CricketVariant::cutThroat:
                // Written straight into the snapshot. The thrower is not among the opponents, so
                // storing p below cannot overwrite these points.
                for (const auto& id : open) add(s.participants.at(id).score, points);
                break;
            }
        }
    }
    store(s, p);

    const std::int64_t visitStart = s.scoreAtStartOfVisit;
    // Counts the thrower's own gain only; points handed to opponents in cut-throat do not show up
    // in his visit.
    const std::int64_t visitPoints = std::max<std::int64_t>(0, minus(p.score, visitStart));

    // Tested after each dart, so a win can end the visit on its first or second dart. It has to
    // follow the scoring, because a cut-throat dart may just have raised an opponent's score.
    if (hasWon(s, p, opponents)) {
        add(p.turnsCompleted, 1);
        p.lastVisitSummary = joinedDisplayLabels(s.currentVisitDarts, " ");
        store(s, p);
        appendDartVisitRecord(s, p.id, {visitPoints, visitStart, p.score, false, true}, timestamp);
        std::string summary = p.displayName + " closed all Cricket sectors and won!";
        appendEvent(s, GameEventKind::visitCompleted, p.id, summary, timestamp, ids);
        return closedVisitOutcome(finishMatch(std::move(s), p.id, {p.id}, timestamp, ids), std::move(summary), false);
    }

    if (s.currentVisitDarts.size() < 3) {
        return openVisitOutcome(std::move(s), p, p.displayName + ": " + dart.displayLabel(), timestamp, ids);
    }

    add(p.turnsCompleted, 1);
    p.lastVisitSummary = joinedDisplayLabels(s.currentVisitDarts, " ");
    store(s, p);
    // Record and event are written before the turn passes, since advanceToNextPlayer starts a
    // fresh visit.
    appendDartVisitRecord(s, p.id, {visitPoints, visitStart, p.score, false, false}, timestamp);
    std::string summary = p.displayName + " completed Cricket visit";
    appendEvent(s, GameEventKind::visitCompleted, p.id, summary, timestamp, ids);
    return closedVisitOutcome(advanceToNextPlayer(std::move(s), timestamp, ids), std::move(summary), false);
}

} // namespace oxbeam::GameRulesEngine::detail
