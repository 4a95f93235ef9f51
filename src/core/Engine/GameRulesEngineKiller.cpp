// Killer: hit your own number to become a killer, then take lives off the owners of the
// numbers you hit; the last survivor wins.

#include "Engine/GameRulesEngine.h"
#include "Engine/GameRulesEngineInternal.h"

#include <algorithm>
#include <utility>

namespace oxbeam::GameRulesEngine {

namespace {

// Decides who is still in the match and settles one dart on it. A hit on the thrower's own number
// acts on himself, by activating him or by the self-hit rule; a hit on another number costs its
// owner lives, but only when the thrower is an active killer. The survivor list is then rebuilt
// from the snapshot, which is why the thrower's copy is stored first. A single survivor ends the
// match; otherwise the visit closes on the third dart or as soon as the thrower is eliminated.
bool isSurvivor(const MatchParticipantState& participant)
{
    return participant.availability != PlayerAvailabilityStatus::withdrawn &&
           participant.availability != PlayerAvailabilityStatus::eliminated;
}

} // namespace

std::vector<Uuid> killerSurvivors(const MatchStateSnapshot& snapshot)
{
    return detail::participantsInOrder(
        snapshot, [](const Uuid&, const MatchParticipantState& participant) { return isSurvivor(participant); });
}

} // namespace oxbeam::GameRulesEngine

namespace oxbeam::GameRulesEngine::detail {

namespace {

void loseLives(MatchParticipantState& participant, std::int64_t damage)
{
    // With 2 lives and a damage of 3, left is -1: lives and score, which mirrors them, stop at 0
    // and the player is eliminated.
    const std::int64_t left = minus(participant.killerLives, damage);
    participant.killerLives = std::max<std::int64_t>(0, left);
    participant.score = participant.killerLives;
    if (left <= 0) participant.availability = PlayerAvailabilityStatus::eliminated;
}

bool activates(const DartHit& dart, KillerActivationRule rule)
{
    switch (rule) {
    case KillerActivationRule::double_: return dart.isDouble();
    case KillerActivationRule::single: return dart.multiplier == DartMultiplier::single;
    case KillerActivationRule::triple: return dart.isTriple();
    // The caller filters misses out first, so this accepts any dart that hit the thrower's own
    // number.
    case KillerActivationRule::any: return true;
    }
    return false;
}

} // namespace

DartApplicationOutcome applyKillerDart(const DartHit& dart, MatchParticipantState p, MatchStateSnapshot s,
                                       Date timestamp, UuidGenerator& ids)
{
    // A reference into s, so it may be used only until s is moved into an outcome further down.
    const auto& rules = s.rules;
    add(p.recordedDartsCount, 1);
    s.currentVisitDarts.push_back(dart);

    if (dart.multiplier != DartMultiplier::miss) {
        const std::int64_t damage =
            rules.killerDamageRule == KillerDamageRule::multiplierDamage ? rawValue(dart.multiplier) : 1;
        // A thrower without a number never matches here and so cannot become a killer by throwing.
        const bool ownNumber = p.killerTargetNumber && *p.killerTargetNumber == dart.sector;
        if (!ownNumber) {
            if (p.isKillerActive) {
                for (const auto& playerId : s.orderedPlayerIds) {
                    if (playerId == p.id) continue;
                    const auto entry = s.participants.find(playerId);
                    if (entry == s.participants.end()) continue;
                    auto& victim = entry->second;
                    // Eliminated and withdrawn owners are passed over. If several survivors share
                    // the number, only the first in throwing order is hit, because the loop stops
                    // there.
                    if (victim.killerTargetNumber != dart.sector || !isSurvivor(victim)) continue;
                    loseLives(victim, damage);
                    break;
                }
            }
        } else if (p.isKillerActive) {
            switch (rules.killerSelfHitRule) {
            case KillerSelfHitRule::ignore: break;
            case KillerSelfHitRule::loseLife: loseLives(p, damage); break;
            // He has to hit his number again under the activation rule before he can take lives.
            case KillerSelfHitRule::deactivateKiller: p.isKillerActive = false; break;
            }
        } else if (activates(dart, rules.killerActivationRule)) {
            // The activating dart costs no life; the self-hit rule applies from the next hit on.
            p.isKillerActive = true;
        }
    }
    store(s, p);

    const std::int64_t visitStart = s.scoreAtStartOfVisit;
    const auto left = killerSurvivors(s);
    // The test also runs after a miss, so a match with one survivor ends on the next dart. With no
    // survivor left there is no winner and the turn change below takes over.
    if (left.size() == 1) {
        // The winner need not be the thrower: in a match of two, a self-hit that costs the last
        // life hands the win to the other player.
        const std::string winnerName = s.participants.at(left.front()).displayName;
        add(p.turnsCompleted, 1);
        p.lastVisitSummary = joinedDisplayLabels(s.currentVisitDarts, " ");
        store(s, p);
        appendDartVisitRecord(s, p.id, {0, visitStart, p.killerLives, false, true}, timestamp);
        std::string summary = winnerName + " is the last survivor and wins Killer!";
        appendEvent(s, GameEventKind::visitCompleted, p.id, summary, timestamp, ids);
        return closedVisitOutcome(finishMatch(std::move(s), left.front(), {left.front()}, timestamp, ids), std::move(summary),
                                  false);
    }

    // An eliminated thrower does not get his remaining darts.
    const bool eliminated = p.availability == PlayerAvailabilityStatus::eliminated;
    if (!eliminated && s.currentVisitDarts.size() < 3) {
        return openVisitOutcome(std::move(s), p, p.displayName + ": " + dart.displayLabel(), timestamp, ids);
    }

    add(p.turnsCompleted, 1);
    p.lastVisitSummary = joinedDisplayLabels(s.currentVisitDarts, " ");
    store(s, p);
    // The visit is recorded with 0 points, since the score in this mode is the number of lives.
    appendDartVisitRecord(s, p.id, {0, visitStart, p.killerLives, false, false}, timestamp);
    std::string summary = p.displayName + " completed Killer visit";
    appendEvent(s, GameEventKind::visitCompleted, p.id, summary, timestamp, ids);
    return closedVisitOutcome(advanceToNextPlayer(std::move(s), timestamp, ids), std::move(summary), false);
}

} // namespace oxbeam::GameRulesEngine::detail
