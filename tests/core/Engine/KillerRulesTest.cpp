// Killer: activation, damage, self-hits, elimination and the last survivor.

#include "EngineTestSupport.h"

namespace oxbeam::enginetest {
namespace {

// Plays Killer matches dart by dart and checks lives, killer status, availability, and the turn
// and event records. killerMatch turns a KillerSetup into rules plus a map from player to number,
// and the returned Match carries the state from throw to throw. Many tests set isKillerActive or
// availability straight in that state before the first dart, so the rule under test is not mixed
// with activation. A throw replaces the whole state, so players are read afresh after it. Ann,
// index 0, always throws first.
struct KillerSetup {
    KillerActivationRule activation = KillerActivationRule::double_;
    KillerDamageRule damage = KillerDamageRule::onePerHit;
    KillerSelfHitRule selfHit = KillerSelfHitRule::ignore;
    std::int64_t lives = 3;
    // At most five, because playerName has five names to give out.
    int players = 3;
};

// Ann owns 1, Ben 2, Cleo 3, Dan 4.
Match killerMatch(const KillerSetup& setup)
{
    // The settings not in KillerSetup keep the values of rulesFor; the four below are overwritten.
    auto rules = rulesFor(GameMode::killer);
    rules.killerActivationRule = setup.activation;
    rules.killerDamageRule = setup.damage;
    rules.killerSelfHitRule = setup.selfHit;
    rules.killerStartingLives = setup.lives;
    std::map<Uuid, std::int64_t> numbers;
    // Numbers are the index plus one, so three players get 1, 2 and 3. Labels such as "S2" in the
    // tests rely on this mapping.
    for (int i = 0; i < setup.players; ++i) numbers[playerId(i)] = i + 1;
    return Match(rules, setup.players, numbers);
}

// A fresh match per case is needed, since a player once activated would stay a killer for the next
// case.
TEST(Killer, ActivationRules)
{
    using R = KillerActivationRule;
    struct Case {
        R rule;
        const char* dart;
        bool active;
    };
    // The rule wants its exact multiplier, so T1 does not satisfy double_ and D1 does not satisfy
    // single. With any, the multiplier is free but the number must still be Ann's own: S2 is Ben's
    // and leaves her inactive.
    const Case cases[] = {
        {R::double_, "S1", false}, {R::double_, "D1", true},  {R::double_, "T1", false},
        {R::single, "S1", true},   {R::single, "D1", false},  {R::triple, "T1", true},
        {R::triple, "D1", false},  {R::any, "S1", true},      {R::any, "T1", true},
        {R::any, "S2", false},     {R::any, "Miss", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.rule)) + " " + c.dart);
        auto match = killerMatch({.activation = c.rule});
        const auto outcome = match.throwDart(c.dart);
        EXPECT_EQ(match.player(0).isKillerActive, c.active);
        // After one dart the visit is still open, so the summary is the dart's label and does not
        // mention an activation. The second call to dart makes a different id, which does not
        // matter for the label.
        EXPECT_EQ(outcome.eventSummary, std::string("Ann: ") + dart(c.dart).displayLabel());
    }
}

TEST(Killer, ANonKillerTakesNoLives)
{
    // The default activation is by double, and T2 hits Ben's number, so Ann is still no killer and
    // Ben keeps his three lives.
    auto match = killerMatch({});
    match.throwDart("T2");
    EXPECT_EQ(match.player(1).killerLives, 3);
}

TEST(Killer, DamageRules)
{
    struct Case {
        KillerDamageRule rule;
        std::int64_t lives;
        const char* dart;
        std::int64_t left;
        bool eliminated;
    };
    // With multiplierDamage T2 costs three lives, so 5 becomes 2, while onePerHit takes one and
    // leaves 4. A hit worth more than what is left stops at zero: 2 lives minus 3 gives 0, not -1,
    // and eliminates Ben.
    const Case cases[] = {
        {KillerDamageRule::multiplierDamage, 5, "T2", 2, false},
        {KillerDamageRule::onePerHit, 5, "T2", 4, false},
        {KillerDamageRule::multiplierDamage, 2, "T2", 0, true},
        {KillerDamageRule::multiplierDamage, 5, "D2", 3, false},
        {KillerDamageRule::onePerHit, 1, "S2", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.rule)) + " " + c.dart);
        // Three players, so that Cleo survives and Ben's elimination does not also finish the
        // match.
        auto match = killerMatch({.damage = c.rule, .lives = 5});
        match.player(0).isKillerActive = true;
        match.player(1).killerLives = c.lives;
        // In Killer the score mirrors the lives. Both are set here so that they start equal and
        // can be compared with the same value after the dart.
        match.player(1).score = c.lives;
        match.throwDart(c.dart);
        EXPECT_EQ(match.player(1).killerLives, c.left);
        EXPECT_EQ(match.player(1).score, c.left);
        EXPECT_EQ(match.player(1).availability == PlayerAvailabilityStatus::eliminated, c.eliminated);
    }
}

TEST(Killer, NumbersOfTheGoneAndTheBullTakeNoLives)
{
    // Four players leave Ann and Dan in play after the two others are taken out.
    auto match = killerMatch({.players = 4});
    match.player(0).isKillerActive = true;
    match.player(1).availability = PlayerAvailabilityStatus::withdrawn;
    match.player(2).availability = PlayerAvailabilityStatus::eliminated;
    // Cleo starts at zero to show that a hit on her number does not push the lives below it.
    match.player(2).killerLives = 0;
    match.throwDarts({"S2", "S3"});
    EXPECT_EQ(match.player(1).killerLives, 3);
    EXPECT_EQ(match.player(2).killerLives, 0);
}

TEST(Killer, TheBullHitsNobodyWithoutAnAssignedBull)
{
    auto match = killerMatch({});
    match.player(0).isKillerActive = true;
    // "Bull" is the double 25 and "25" the single. The numbers here are 1 to 3, so neither dart
    // belongs to a player, and Ann loses nothing either.
    match.throwDarts({"Bull", "25"});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(match.player(i).killerLives, 3);
}

TEST(Killer, APausedPlayerStillLosesLivesAndSurvives)
{
    auto match = killerMatch({.players = 2});
    match.player(0).isKillerActive = true;
    // A paused opponent still counts as a survivor. If he did not, Ann would be the last one left
    // and the dart would win; instead Ben goes from 3 lives to 2 and the match goes on.
    match.player(1).availability = PlayerAvailabilityStatus::pausedTemporarily;
    const auto outcome = match.throwDart("S2");
    EXPECT_EQ(match.player(1).killerLives, 2);
    EXPECT_FALSE(outcome.isWin);
}

TEST(Killer, SelfHitRules)
{
    struct Case {
        KillerSelfHitRule rule;
        std::int64_t lives;
        bool active;
    };
    // Ann is already a killer, so D1 is a self-hit and not an activation. Under the default
    // onePerHit it costs one life, 3 to 2, and loseLife leaves her a killer.
    const Case cases[] = {
        {KillerSelfHitRule::ignore, 3, true},
        {KillerSelfHitRule::loseLife, 2, true},
        {KillerSelfHitRule::deactivateKiller, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.rule)));
        auto match = killerMatch({.selfHit = c.rule});
        match.player(0).isKillerActive = true;
        match.throwDart("D1");
        EXPECT_EQ(match.player(0).killerLives, c.lives);
        EXPECT_EQ(match.player(0).isKillerActive, c.active);
    }
}

TEST(Killer, DeactivatedKillerMustActivateAgain)
{
    auto match = killerMatch({.selfHit = KillerSelfHitRule::deactivateKiller});
    match.player(0).isKillerActive = true;
    // S1 is her own number and ends her killer status, S2 then does nothing to Ben, and D1
    // activates her again within the same visit.
    match.throwDarts({"S1", "S2", "D1"});
    EXPECT_EQ(match.player(1).killerLives, 3);  // S2 came while no killer
    EXPECT_TRUE(match.player(0).isKillerActive);
}

TEST(Killer, SelfEliminationEndsTheVisitAtOnce)
{
    // With one life, a single self-hit eliminates Ann. Ben and Cleo remain, so the visit ends
    // after one dart but there is no winner.
    auto match = killerMatch({.selfHit = KillerSelfHitRule::loseLife, .lives = 1});
    match.player(0).isKillerActive = true;
    const auto outcome = match.throwDart("S1");
    EXPECT_TRUE(outcome.visitEnded);
    EXPECT_FALSE(outcome.isWin);
    EXPECT_EQ(outcome.eventSummary, "Ann completed Killer visit");
    EXPECT_EQ(match.player(0).availability, PlayerAvailabilityStatus::eliminated);
    EXPECT_EQ(match.player(0).score, 0);
    EXPECT_EQ(match.lastTurn().darts.size(), 1u);
    EXPECT_TRUE(match.isUp(1));
    // From now on Ann is skipped.
    match.throwDarts({"Miss", "Miss", "Miss"});
    // Ben has thrown his three misses. After Cleo's three the turn goes back to Ben, past Ann.
    EXPECT_TRUE(match.isUp(2));
    match.throwDarts({"Miss", "Miss", "Miss"});
    EXPECT_TRUE(match.isUp(1));
}

TEST(Killer, SelfEliminationWithOneOtherSurvivorMakesHimWin)
{
    auto match = killerMatch({.selfHit = KillerSelfHitRule::loseLife, .lives = 1, .players = 2});
    match.player(0).isKillerActive = true;
    const auto outcome = match.throwDart("S1");
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(outcome.eventSummary, "Ben is the last survivor and wins Killer!");
    EXPECT_EQ(match.state.winnerId, playerId(1));
    // The turn belongs to Ann, who threw the dart, and is still marked as winning although Ben
    // wins. The winner must therefore be read from winnerId, not from the player of the last turn.
    EXPECT_EQ(match.lastTurn().playerId, playerId(0));
    EXPECT_TRUE(match.lastTurn().isWinningTurn);
    EXPECT_EQ(match.lastTurn().scoreAfter, 0);
    EXPECT_EQ(match.lastEvent().summary, "Match finished. Winner: Ben");
}

TEST(Killer, EliminatingTheLastOpponentWins)
{
    auto match = killerMatch({.lives = 1});
    match.player(0).isKillerActive = true;
    // Cleo is out by her availability alone; her lives still stand at 1. That leaves Ben as the
    // last opponent, and S2 takes his one life.
    match.player(2).availability = PlayerAvailabilityStatus::eliminated;
    const auto outcome = match.throwDarts({"Miss", "S2"});
    EXPECT_TRUE(outcome.visitEnded);
    EXPECT_TRUE(outcome.isWin);
    EXPECT_EQ(outcome.eventSummary, "Ann is the last survivor and wins Killer!");
    const auto& events = match.state.events;
    // The win writes two events, first the completed visit and then the end of the match, so the
    // visit's event is the last but one.
    EXPECT_EQ(events[events.size() - 2].summary, "Ann is the last survivor and wins Killer!");
    EXPECT_EQ(events[events.size() - 2].kind, GameEventKind::visitCompleted);
    EXPECT_EQ(events.back().summary, "Match finished. Winner: Ann");
    EXPECT_EQ(match.state.coWinnerIds, std::vector{playerId(0)});
    EXPECT_EQ(match.player(0).lastVisitSummary, "Miss S2");
}

TEST(Killer, APlayerWithoutNumberCanNeitherActivateNorBeHit)
{
    auto rules = rulesFor(GameMode::killer);
    rules.killerActivationRule = KillerActivationRule::any;
    // Ben takes every free number but none is left for Ann: 20 assignments to others.
    std::map<Uuid, std::int64_t> numbers;
    // The ids 51 to 70 are not in the match, yet their entries use up 1 to 20.
    for (int n = 1; n <= 20; ++n) {
        Uuid other = playerId(50 + n);
        numbers[other] = n;
    }
    // Ben shares 5 with one of the absent players, which does not stop him from using it.
    numbers[playerId(1)] = 5;
    Match match(rules, 2, numbers);
    EXPECT_FALSE(match.player(0).killerTargetNumber);
    // S5 hits Ben's number, but Ann cannot be a killer, so he keeps his lives.
    match.throwDarts({"S1", "S5", "D20"});
    EXPECT_FALSE(match.player(0).isKillerActive);
    EXPECT_EQ(match.player(1).killerLives, 3);
    // Ben activates and aims at every number: Ann keeps her lives.
    match.throwDarts({"S5", "T20", "T1"});
    EXPECT_TRUE(match.player(1).isKillerActive);
    EXPECT_EQ(match.player(0).killerLives, 3);
}

TEST(Killer, ThirdDartPassesTheTurnWithLives)
{
    auto match = killerMatch({.selfHit = KillerSelfHitRule::loseLife});
    match.player(0).isKillerActive = true;
    const auto outcome = match.throwDarts({"S1", "S2", "Miss"});
    EXPECT_TRUE(outcome.visitEnded);
    EXPECT_EQ(outcome.eventSummary, "Ann completed Killer visit");
    // The turn's scores are lives: S1 costs Ann one, 3 to 2. The points are 0 when the third dart
    // completes the visit, unlike a visit ended early, which records the darts' values.
    EXPECT_EQ(match.lastTurn().scoreBefore, 3);
    EXPECT_EQ(match.lastTurn().scoreAfter, 2);
    EXPECT_EQ(match.lastTurn().totalPointsScored, 0);
    EXPECT_EQ(match.player(0).lastVisitSummary, "S1 S2 Miss");
    EXPECT_EQ(match.player(1).killerLives, 2);
    EXPECT_TRUE(match.isUp(1));
}

TEST(Killer, AWholeMatchToTheLastSurvivor)
{
    // Activation comes from a thrown dart here, and T2 then takes 3 of Ben's 3 lives.
    auto match = killerMatch({.damage = KillerDamageRule::multiplierDamage, .players = 2});
    match.throwDart("D1");                      // Ann activates
    EXPECT_TRUE(match.throwDart("T2").isWin);  // and takes all three lives
    EXPECT_EQ(match.state.status, MatchStatus::finished);
    EXPECT_EQ(match.state.winnerId, playerId(0));
    EXPECT_EQ(match.player(1).availability, PlayerAvailabilityStatus::eliminated);
}

} // namespace
} // namespace oxbeam::enginetest
