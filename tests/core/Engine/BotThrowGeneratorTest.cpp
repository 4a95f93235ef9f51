/*
 * Checks how a bot chooses its dart: which field it aims at in each game mode, and how chance then
 * scatters the throw around that aim. The snapshots come from the real engine and are edited to
 * reach the position wanted. nextDart reads one of them and takes its chance from a RandomSource,
 * so the tests pass in a script for exact draws, an even sweep for exact shares or a seeded
 * generator for approximate ones. A real draw of 0.0 hits the aim exactly, which lets aiming be
 * tested apart from scatter. Scripted values have to be queued before the throw and are used up in
 * order.
 */
#include "Engine/AchievableScoreValidator.h"
#include "Engine/BotThrowGenerator.h"
#include "Engine/GameRulesEngine.h"
#include "Models/PlayerProfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace oxbeam {
namespace {

using BotThrowGenerator::nextDart;
using Bounds = std::pair<std::int64_t, std::int64_t>;

// Answers uniformReal and uniformInt from scripts; anything unscripted fails the test.
class ScriptedRandom final : public RandomSource {
public:
    // The bot is expected to draw through the two typed calls below; a raw draw would bypass the
    // script.
    std::uint64_t nextUInt64() override
    {
        ADD_FAILURE() << "unexpected raw draw";
        return 0;
    }
    double uniformReal() override
    {
        // Counted before the script is looked at, so a test can also prove that no draw took
        // place.
        ++realDraws;
        if (reals.empty()) {
            ADD_FAILURE() << "unscripted uniformReal";
            // ADD_FAILURE doesn't stop the test, so a value is still needed; 0.0 lies in the valid
            // range.
            return 0.0;
        }
        const double value = reals.front();
        reals.pop_front();
        return value;
    }
    std::int64_t uniformInt(std::int64_t low, std::int64_t high) override
    {
        // The bounds are recorded for the test to compare. The scripted answer is returned as it
        // stands and isn't checked against them.
        intBounds.emplace_back(low, high);
        if (ints.empty()) {
            ADD_FAILURE() << "unscripted uniformInt";
            return low;
        }
        const auto value = ints.front();
        ints.pop_front();
        return value;
    }

    std::deque<double> reals;
    std::deque<std::int64_t> ints;
    int realDraws = 0;
    std::vector<Bounds> intBounds;
};

// Sweeps uniformReal evenly over [0, 1) and alternates uniformInt between its bounds.
class SweepingRandom final : public RandomSource {
public:
    // steps is the number of draws in one full sweep. It must be above zero, because uniformReal
    // divides by it.
    explicit SweepingRandom(int steps) : steps_(steps) {}
    std::uint64_t nextUInt64() override { return 0; }
    // Gives the middle of each step: with 10,000 steps the first draw is 0.00005 and the last
    // 0.99995, then the sweep starts again. The middles keep clear of bounds such as 0.28, so
    // rounding can't move a dart from one outcome to another.
    double uniformReal() override { return (static_cast<double>(next_++ % steps_) + 0.5) / steps_; }
    // The first call gives the low bound, the second the high one, and so on. Values in between
    // don't occur, so this suits a choice between two neighbours.
    std::int64_t uniformInt(std::int64_t low, std::int64_t high) override { return (flip_ = !flip_) ? low : high; }

private:
    int steps_;
    int next_ = 0;
    bool flip_ = false;
};

// Ids differ in their last byte, which is index + 1: index 0 ends in 1 and index 99 in 100. Tests
// also use high indexes for darts and for players who aren't in the match.
Uuid playerId(int index)
{
    Uuid id;
    id.bytes[0] = 0xB0;
    id.bytes[15] = static_cast<std::uint8_t>(index + 1);
    return id;
}

// One baseline for all the modes: 501, straight in, double out, and the `any` rule wherever a mode
// has a hit or activation rule. Cases change single fields on the result, so their expected aims
// depend on these defaults.
GameRules rulesFor(GameMode mode)
{
    return GameRules(mode, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, 1, 1, CricketVariant::standard,
                     3, KillerActivationRule::any, KillerDamageRule::onePerHit, KillerSelfHitRule::ignore, false,
                     AroundTheClockHitRule::any, 10, CountUpTieBreakRule::sharedWin, 20, false);
}

// Builds a fresh match of bots that share one difficulty. The tests rely on the first player being
// up, since that is the one they edit before asking for a dart.
MatchStateSnapshot match(const GameRules& rules, int players = 2, BotDifficulty difficulty = BotDifficulty::pro)
{
    std::vector<PlayerProfile> profiles;
    std::map<Uuid, std::int64_t> numbers;
    for (int i = 0; i < players; ++i) {
        profiles.push_back(PlayerProfile{.id = playerId(i),
                                         .displayName = "Bot " + std::to_string(i + 1),
                                         .colorHex = "#FF0000",
                                         .isBot = true,
                                         .botDifficulty = difficulty,
                                         .createdAt = Date{}});
        // Player i gets number i + 1, so in killer the first bot owns 1 and its first opponent 2.
        // The expected S1, T2 and T5 come from this.
        numbers[playerId(i)] = i + 1;
    }
    // Fixed ids and a fixed seed make the snapshot the same on each run, and this generator is
    // separate from the one that drives the throw.
    SequentialUuidGenerator ids{1};
    SeededRandomSource random{1};
    return GameRulesEngine::createInitialSnapshot(playerId(99), rules, profiles, numbers, std::nullopt, std::nullopt,
                                                  Date{}, ids, random);
}

// Returns a reference, so edits land in the snapshot passed in. `at` throws if the player is
// missing instead of adding an empty one.
MatchParticipantState& bot(MatchStateSnapshot& s)
{
    return s.participants.at(playerId(0));
}

std::string label(const DartHit& dart)
{
    return dart.displayLabel();
}

// The aim: what an exact throw gives.
std::string aimedAt(const MatchStateSnapshot& s)
{
    // 0.0 lies below the exact-hit bound of each difficulty, so the dart lands on its aim. With
    // one real and no integers queued, a second draw or a neighbour pick fails the test.
    ScriptedRandom random;
    random.reals = {0.0};
    SequentialUuidGenerator ids{1};
    return label(nextDart(s, random, ids));
}

void closeAll(MatchParticipantState& p, std::initializer_list<std::int64_t> sectors)
{
    // Three marks close a sector. The index operator adds an entry where there is none, so this
    // works on missing marks too.
    for (auto sector : sectors) p.cricketMarks[sector] = 3;
}

TEST(BotThrowGenerator, TargetByMode)
{
    struct Case {
        const char* name;
        // Held as a function, so each snapshot is built inside the loop, under the trace that
        // names its case.
        std::function<MatchStateSnapshot()> build;
        const char* target;
    };
    // With three darts and a double to finish, 40 goes out on D20 and 170 on T20, T20, bull. 169
    // has no finish and 501 is far too high, so both fall back to T20.
    const Case cases[] = {
        {"x01 40 left", [] { auto s = match(rulesFor(GameMode::x01)); bot(s).score = 40; return s; }, "D20"},
        {"x01 170 left", [] { auto s = match(rulesFor(GameMode::x01)); bot(s).score = 170; return s; }, "T20"},
        {"x01 169 left", [] { auto s = match(rulesFor(GameMode::x01)); bot(s).score = 169; return s; }, "T20"},
        {"x01 501 left", [] { return match(rulesFor(GameMode::x01)); }, "T20"},
        {"x01 50 left, one dart",
         [] {
             auto s = match(rulesFor(GameMode::x01));
             bot(s).score = 50;
             // Two misses leave one dart and don't change the score. With one dart, 50 goes out
             // only on the bull.
             s.currentVisitDarts = {DartHit{playerId(50), 0, DartMultiplier::miss},
                                    DartHit{playerId(51), 0, DartMultiplier::miss}};
             return s;
         },
         "Bull (50)"},
        {"x01 three darts already open counts as one left",
         [] {
             auto s = match(rulesFor(GameMode::x01));
             bot(s).score = 100;
             // Three darts already in the visit would leave none, so the count is held at one. 100
             // can't be finished with one dart, which gives the T20 fallback.
             s.currentVisitDarts.assign(3, DartHit{playerId(50), 0, DartMultiplier::miss});
             return s;
         },
         "T20"},
        {"x01 61 left, two darts",
         [] {
             auto s = match(rulesFor(GameMode::x01));
             bot(s).score = 61;
             // Two darts are left: T19 takes 57 of the 61 and D2 the last 4.
             s.currentVisitDarts = {DartHit{playerId(50), 0, DartMultiplier::miss}};
             return s;
         },
         "T19"},
        {"x01 straight out 2 left",
         [] {
             auto rules = rulesFor(GameMode::x01);
             // A single 2 would also finish here, but the suggested route goes out on D1.
             rules.x01OutRule = X01OutRule::straightOut;
             auto s = match(rules);
             bot(s).score = 2;
             return s;
         },
         "D1"},
        {"x01 double in not opened",
         [] {
             auto rules = rulesFor(GameMode::x01);
             // Under double in, scoring starts with a double, so the aim has to be one while the
             // bot hasn't opened.
             rules.x01InRule = X01InRule::doubleIn;
             auto s = match(rules);
             bot(s).score = 40;
             return s;
         },
         "D20"},
        {"x01 double in opened",
         [] {
             auto rules = rulesFor(GameMode::x01);
             rules.x01InRule = X01InRule::doubleIn;
             auto s = match(rules);
             // Once opened, the in rule no longer matters and 32 is an ordinary finish on D16.
             bot(s).x01HasOpenedDoubleIn = true;
             bot(s).score = 32;
             return s;
         },
         "D16"},
        {"cricket fresh", [] { return match(rulesFor(GameMode::cricket)); }, "T20"},
        {"cricket 20 and 19 closed",
         [] {
             auto s = match(rulesFor(GameMode::cricket));
             closeAll(bot(s), {20, 19});
             // Two marks still leave 18 open, and it is the highest number not yet closed.
             bot(s).cricketMarks[18] = 2;
             return s;
         },
         "T18"},
        {"cricket only the bull open, its marks missing",
         [] {
             auto s = match(rulesFor(GameMode::cricket));
             closeAll(bot(s), {20, 19, 18, 17, 16, 15});
             // A missing entry has to count as no marks. If it were taken as closed, the bot would
             // have nothing left to close.
             bot(s).cricketMarks.erase(25);
             return s;
         },
         "Bull (50)"},
        {"cricket all closed, opponents leave the bull",
         [] {
             auto s = match(rulesFor(GameMode::cricket), 3);
             // The six numbers are closed for everyone and the bull for the bot alone, so the bull
             // is the one place where it can still score.
             for (int i = 0; i < 3; ++i) closeAll(s.participants.at(playerId(i)), {20, 19, 18, 17, 16, 15});
             closeAll(bot(s), {25});
             return s;
         },
         "Bull (50)"},
        {"cricket all closed, a paused opponent leaves 19",
         [] {
             auto s = match(rulesFor(GameMode::cricket), 2);
             closeAll(bot(s), {20, 19, 18, 17, 16, 15, 25});
             auto& other = s.participants.at(playerId(1));
             closeAll(other, {20, 18, 17, 16, 15, 25});
             // A pause doesn't take a player out of the reckoning in cricket: their open 19 is
             // still worth aiming at.
             other.availability = PlayerAvailabilityStatus::pausedTemporarily;
             return s;
         },
         "T19"},
        {"cricket only a withdrawn opponent leaves sectors open",
         [] {
             auto s = match(rulesFor(GameMode::cricket), 3);
             closeAll(bot(s), {20, 19, 18, 17, 16, 15, 25});
             closeAll(s.participants.at(playerId(1)), {20, 19, 18, 17, 16, 15, 25});
             s.participants.at(playerId(2)).availability = PlayerAvailabilityStatus::withdrawn;
             return s;
         },
         "T20"},
        {"killer activation any", [] { return match(rulesFor(GameMode::killer)); }, "S1"},
        {"killer activation double",
         [] {
             auto rules = rulesFor(GameMode::killer);
             // Before it is active, the bot aims at its own number, 1 here, in the ring the
             // activation rule asks for.
             rules.killerActivationRule = KillerActivationRule::double_;
             return match(rules);
         },
         "D1"},
        {"killer activation triple",
         [] {
             auto rules = rulesFor(GameMode::killer);
             rules.killerActivationRule = KillerActivationRule::triple;
             return match(rules);
         },
         "T1"},
        {"killer activation single",
         [] {
             auto rules = rulesFor(GameMode::killer);
             rules.killerActivationRule = KillerActivationRule::single;
             return match(rules);
         },
         "S1"},
        {"killer attacks the first active opponent",
         [] {
             auto s = match(rulesFor(GameMode::killer), 5);
             bot(s).isKillerActive = true;
             // Paused, withdrawn and eliminated players are passed over, which leaves the fifth
             // player with number 5. Unlike in cricket, a paused opponent isn't a target here.
             s.participants.at(playerId(1)).availability = PlayerAvailabilityStatus::pausedTemporarily;
             s.participants.at(playerId(2)).availability = PlayerAvailabilityStatus::withdrawn;
             s.participants.at(playerId(3)).availability = PlayerAvailabilityStatus::eliminated;
             return s;
         },
         "T5"},
        {"killer without an own number attacks",
         [] {
             auto s = match(rulesFor(GameMode::killer), 2);
             // Without a number of its own the bot has nothing to activate on, so it goes straight
             // for the opponent's 2.
             bot(s).killerTargetNumber.reset();
             return s;
         },
         "T2"},
        {"killer with nobody to attack",
         [] {
             auto s = match(rulesFor(GameMode::killer), 2);
             bot(s).isKillerActive = true;
             // The only opponent has no number to attack, so the aim falls back to T20.
             s.participants.at(playerId(1)).killerTargetNumber.reset();
             return s;
         },
         "T20"},
        {"killer attacking a stored bull number aims at the bull",
         [] {
             auto s = match(rulesFor(GameMode::killer), 2);
             bot(s).isKillerActive = true;
             // An attack normally goes for the triple. 25 has none, so the inner bull takes its
             // place.
             s.participants.at(playerId(1)).killerTargetNumber = 25;
             return s;
         },
         "Bull (50)"},
        {"around the clock any", [] { return match(rulesFor(GameMode::aroundTheClock)); }, "S1"},
        {"around the clock double only 7",
         [] {
             auto rules = rulesFor(GameMode::aroundTheClock);
             rules.aroundTheClockHitRule = AroundTheClockHitRule::doubleOnly;
             auto s = match(rules);
             bot(s).aroundTheClockTarget = 7;
             return s;
         },
         "D7"},
        {"around the clock triple only 5",
         [] {
             auto rules = rulesFor(GameMode::aroundTheClock);
             rules.aroundTheClockHitRule = AroundTheClockHitRule::tripleOnly;
             auto s = match(rules);
             bot(s).aroundTheClockTarget = 5;
             return s;
         },
         "T5"},
        {"around the clock triple only bull",
         [] {
             auto rules = rulesFor(GameMode::aroundTheClock);
             // The triple rule can't be met literally on the bull, so the aim is the inner bull,
             // which the rule accepts.
             rules.aroundTheClockHitRule = AroundTheClockHitRule::tripleOnly;
             auto s = match(rules);
             bot(s).aroundTheClockTarget = 25;
             return s;
         },
         "Bull (50)"},
        {"around the clock single only bull",
         [] {
             auto rules = rulesFor(GameMode::aroundTheClock);
             // The inner bull would not count under this rule, so the aim has to be the outer
             // ring.
             rules.aroundTheClockHitRule = AroundTheClockHitRule::singleOnly;
             auto s = match(rules);
             bot(s).aroundTheClockTarget = 25;
             return s;
         },
         "25"},
        {"count up", [] { return match(rulesFor(GameMode::countUp)); }, "T20"},
        {"shanghai round 7",
         [] {
             auto s = match(rulesFor(GameMode::shanghai));
             // In Shanghai the round number is the number to hit, and the aim is its triple.
             s.currentRound = 7;
             return s;
         },
         "T7"},
        {"shanghai round 25",
         [] {
             auto s = match(rulesFor(GameMode::shanghai));
             // A round above 20 is held at 20. Read as a target number, 25 would have meant the
             // bull.
             s.currentRound = 25;
             return s;
         },
         "T20"},
        {"shanghai stored round 0",
         [] {
             auto s = match(rulesFor(GameMode::shanghai));
             // A stored round below 1 is raised to 1, so the aim stays on the board.
             s.currentRound = 0;
             return s;
         },
         "T1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(aimedAt(c.build()), c.target);
    }
}

TEST(BotThrowGenerator, WithoutCurrentParticipantThrowsSingleTwentyWithoutChance)
{
    auto s = match(rulesFor(GameMode::x01));
    // Two ways to have nobody to throw for: no current id at all, and an id that belongs to
    // neither of the two players.
    for (std::optional<Uuid> current : {std::optional<Uuid>{}, std::optional<Uuid>{playerId(42)}}) {
        s.currentPlayerId = current;
        ScriptedRandom random;
        SequentialUuidGenerator ids{1};
        const auto dart = nextDart(s, random, ids);
        EXPECT_EQ(dart.sector, 20);
        EXPECT_EQ(dart.multiplier, DartMultiplier::single);
        // With no difficulty to read, the dart is fixed, so neither kind of draw may take place.
        EXPECT_EQ(random.realDraws, 0);
        EXPECT_TRUE(random.intBounds.empty());
    }
}

TEST(BotThrowGenerator, EveryDartHasAFreshId)
{
    auto s = match(rulesFor(GameMode::x01));
    // 170 has a finish, so the aim comes from a suggested route whose darts carry ids of their
    // own. The thrown dart may take over the field but not the id.
    bot(s).score = 170;
    const auto route = AchievableScoreValidator::suggestedCheckouts(170, 3, X01OutRule::doubleOut, 1);
    // Stops the test here if there is no route, since route[0] is read below.
    ASSERT_FALSE(route.empty());
    ScriptedRandom random;
    random.reals = {0.0, 0.0};
    // Called without an id generator, as a caller outside the tests might do, so the ids come from
    // the default. The snapshot isn't changed between the two throws, which is why both have the
    // same aim.
    const auto first = nextDart(s, random);
    const auto second = nextDart(s, random);
    EXPECT_EQ(label(first), "T20");
    EXPECT_NE(first.id, second.id);
    EXPECT_NE(first.id, route[0].darts[0].id);
}

// Each bound belongs to the next outcome; just below it, to its own.
TEST(BotThrowGenerator, ScatterBoundsByDifficulty)
{
    // The bounds are running totals of the shares. For a beginner, draws below 0.14 hit the aim,
    // those up to 0.5 land on the single of the same number, those up to 0.85 on a neighbour, and
    // the rest miss.
    struct Case {
        BotDifficulty difficulty;
        double exact;
        double sameNumber;
        double neighbour;
    };
    // The last bound is written as a sum because floating-point addition may end a bit away from a
    // literal such as 0.85. The draws below sit right on the bound, where that last bit decides
    // the outcome.
    const Case cases[] = {
        {BotDifficulty::beginner, 0.14, 0.5, 0.36 + 0.14 + 0.35},
        {BotDifficulty::club, 0.28, 0.68, 0.4 + 0.28 + 0.25},
        {BotDifficulty::pro, 0.48, 0.84, 0.36 + 0.48 + 0.13},
        {BotDifficulty::master, 0.72, 0.94, 0.22 + 0.72 + 0.05},
    };
    // Gives the largest double below the bound, the closest a draw can come without reaching it.
    const auto below = [](double bound) { return std::nextafter(bound, 0.0); };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.difficulty)));
        // Count up aims at T20 whatever the score, so the same table of results serves all four
        // difficulties.
        const auto s = match(rulesFor(GameMode::countUp), 2, c.difficulty);
        struct Draw {
            double u;
            // The answer to the neighbour pick. It is empty where no pick may be made, and the
            // scripted source then fails the test if one is.
            std::optional<std::int64_t> side;
            const char* result;
        };
        // Pick 0 is the next number clockwise from 20, which is 1, and pick 1 is the one before
        // it, 5. A neighbour is hit as a single even though the aim was a triple.
        const Draw draws[] = {
            {0.0, std::nullopt, "T20"},
            {below(c.exact), std::nullopt, "T20"},
            {c.exact, std::nullopt, "S20"},
            {below(c.sameNumber), std::nullopt, "S20"},
            {c.sameNumber, 0, "S1"},
            {below(c.neighbour), 1, "S5"},
            {c.neighbour, std::nullopt, "Miss"},
            {below(1.0), std::nullopt, "Miss"},
        };
        for (const auto& draw : draws) {
            ScriptedRandom random;
            random.reals = {draw.u};
            if (draw.side) random.ints = {*draw.side};
            const auto dart = nextDart(s, random);
            EXPECT_EQ(label(dart), draw.result) << draw.u;
            if (draw.side) {
                // Checked with ASSERT so that the next line doesn't read an empty list.
                ASSERT_EQ(random.intBounds.size(), 1u);
                EXPECT_EQ(random.intBounds[0], (Bounds{0, 1}));
            }
            if (label(dart) == "Miss") {
                EXPECT_EQ(dart.sector, 0);
                EXPECT_EQ(dart.multiplier, DartMultiplier::miss);
            }
        }
    }
}

TEST(BotThrowGenerator, ScatterAroundTheBullAndOffTheBoard)
{
    auto rules = rulesFor(GameMode::aroundTheClock);
    // Double only on the bull makes the aim the inner bull, so a hit on the same number shows up
    // as a plain 25.
    rules.aroundTheClockHitRule = AroundTheClockHitRule::doubleOnly;
    auto s = match(rules, 2, BotDifficulty::club);
    bot(s).aroundTheClockTarget = 25;

    // The numbers clockwise from the top. The bull borders on all twenty, so the pick runs from 0
    // to 19 and indexes this order directly.
    const std::int64_t boardOrder[] = {20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};
    for (std::int64_t pick = 0; pick < 20; ++pick) {
        ScriptedRandom random;
        // For the club level 0.8 lies between the bounds 0.68 and 0.93, so the dart goes to a
        // neighbour.
        random.reals = {0.8};
        random.ints = {pick};
        const auto dart = nextDart(s, random);
        EXPECT_EQ(dart.sector, boardOrder[pick]);
        EXPECT_EQ(dart.multiplier, DartMultiplier::single);
        ASSERT_EQ(random.intBounds.size(), 1u);
        EXPECT_EQ(random.intBounds[0], (Bounds{0, 19}));
    }
    ScriptedRandom same;
    // 0.5 lies between 0.28 and 0.68: the right number but not the exact ring.
    same.reals = {0.5};
    EXPECT_EQ(label(nextDart(s, same)), "25");

    // Neighbours wrap around the top of the board.
    bot(s).aroundTheClockTarget = 5;
    ScriptedRandom wrap;
    wrap.reals = {0.8};
    // 5 is last in the order, at index 19, so its clockwise neighbour is found by going back to
    // index 0, which is 20.
    wrap.ints = {0};
    EXPECT_EQ(label(nextDart(s, wrap)), "S20");

    // A stored number that is not on the board lands on single 20 as its neighbour.
    bot(s).aroundTheClockTarget = 22;
    // No integer is queued: a number off the board has no two neighbours to choose from, so a pick
    // here would fail the test.
    ScriptedRandom off;
    off.reals = {0.8};
    EXPECT_EQ(label(nextDart(s, off)), "S20");
}

// An even sweep of [0, 1) gives the outcome shares exactly.
TEST(BotThrowGenerator, OutcomeSharesOverManyDarts)
{
    // The same shares as the scatter bounds, as counts. For the club level, 0.28, 0.4 and 0.25
    // become 2800, 4000 and 2500, and the remaining 700 miss.
    struct Case {
        BotDifficulty difficulty;
        int exact, sameNumber, neighbour, miss; // per 10 000 darts
    };
    const Case cases[] = {
        {BotDifficulty::beginner, 1400, 3600, 3500, 1500},
        {BotDifficulty::club, 2800, 4000, 2500, 700},
        {BotDifficulty::pro, 4800, 3600, 1300, 300},
        {BotDifficulty::master, 7200, 2200, 500, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.difficulty)));
        const auto s = match(rulesFor(GameMode::countUp), 2, c.difficulty);
        // As many steps as darts, with one real draw per dart, makes exactly one sweep. A new
        // source for each difficulty starts the sweep and the alternation afresh.
        SweepingRandom random(10'000);
        std::map<std::string, int> counts;
        for (int i = 0; i < 10'000; ++i) ++counts[label(nextDart(s, random))];
        EXPECT_EQ(counts["T20"], c.exact);
        EXPECT_EQ(counts["S20"], c.sameNumber);
        EXPECT_EQ(counts["S1"] + counts["S5"], c.neighbour);
        // The sweep alternates between the two sides, and the neighbour counts in the table are
        // even, so the halves must match exactly.
        EXPECT_EQ(counts["S1"], counts["S5"]);
        EXPECT_EQ(counts["Miss"], c.miss);
        // Five labels were looked up above, so a size of five shows that no dart landed anywhere
        // else.
        EXPECT_EQ(counts.size(), 5u);
    }
}

// The same shares from a seeded generator, within a small margin.
TEST(BotThrowGenerator, OutcomeSharesFromASeededGenerator)
{
    // The fixed seed makes the counts the same on each run, so the margin can't fail by chance now
    // and then.
    SeededRandomSource random(2024);
    const auto s = match(rulesFor(GameMode::countUp), 2, BotDifficulty::club);
    // With this many darts, the standard deviation of a share is below 0.002, so the margin of
    // 0.01 is several times the expected spread.
    constexpr int darts = 100'000;
    std::map<std::string, int> counts;
    for (int i = 0; i < darts; ++i) ++counts[label(nextDart(s, random))];
    const auto share = [&](int count) { return static_cast<double>(count) / darts; };
    EXPECT_NEAR(share(counts["T20"]), 0.28, 0.01);
    EXPECT_NEAR(share(counts["S20"]), 0.40, 0.01);
    // The neighbour share of 0.25 is split evenly between the two sides.
    EXPECT_NEAR(share(counts["S1"]), 0.125, 0.01);
    EXPECT_NEAR(share(counts["S5"]), 0.125, 0.01);
    EXPECT_NEAR(share(counts["Miss"]), 0.07, 0.01);
}

} // namespace
} // namespace oxbeam
