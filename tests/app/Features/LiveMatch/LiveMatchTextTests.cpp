/*
 * Checks how a match snapshot and its darts become the live screen's texts, and which sector is
 * marked as the target. The snapshot tests build a one-player match, overwrite the fields under
 * test directly and compare one result, so no darts have to be played to reach a late round. The
 * dart tests pass hand-made lists to dartSlot and visitTotal, or a sector and a chosen multiplier
 * to gridDart. Most expectations sit in case tables, so a new rule usually means a new row.
 */
#include "Features/LiveMatch/LiveMatchTargets.h"
#include "Features/LiveMatch/LiveMatchText.h"
#include "core/Models/TestRecords.h"

#include <gtest/gtest.h>

namespace oxbeam {
namespace {

DartHit dart(std::int64_t sector, DartMultiplier multiplier)
{
    // The darts share one id, which does no harm because the slots and totals are compared by
    // label and points only.
    return DartHit{test::testId(90), sector, multiplier};
}

TEST(LiveMatchText, TitleLineReadsTheSameInEveryModeWithOnlyModeAndRoundTranslated)
{
    struct Case {
        GameMode mode;
        AppLanguageCode lang;
        std::int64_t round, leg, set;
        const char16_t* expected;
    };
    // Only the mode name and the word for the round follow the language: the Russian and Turkish
    // rows still expect "Leg" and "Set" in English.
    const Case cases[] = {
        {GameMode::x01, AppLanguageCode::en, 3, 1, 2, u"X01 • Round 3 • Leg 1/Set 2"},
        {GameMode::x01, AppLanguageCode::ru, 1, 1, 1, u"X01 • Раунд 1 • Leg 1/Set 1"},
        {GameMode::cricket, AppLanguageCode::en, 12, 2, 1, u"Cricket • Round 12 • Leg 2/Set 1"},
        {GameMode::killer, AppLanguageCode::ru, 4, 1, 1, u"Киллер • Раунд 4 • Leg 1/Set 1"},
        {GameMode::shanghai, AppLanguageCode::tr, 25, 1, 1, u"Şanghay • Tur 25 • Leg 1/Set 1"},
    };
    for (const Case& c : cases) {
        MatchStateSnapshot match = test::testSnapshot({test::testId(1)}, test::testRules(c.mode));
        match.currentRound = c.round;
        match.currentLegNumber = c.leg;
        match.currentSetNumber = c.set;
        EXPECT_EQ(LiveMatchText::titleLine(match, c.lang), QString::fromUtf16(c.expected));
    }
}

TEST(LiveMatchText, DartPlacesShowLabelOverPointsAndTheTotalOnlyFromOnePoint)
{
    using LiveMatchText::DartSlot;
    // Expected for a place with no dart yet. An index past the end of the list must give this too,
    // as the empty list is asked for places 0 to 2.
    const DartSlot empty{false, QStringLiteral("•"), QString()};

    const std::vector<DartHit> none;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(LiveMatchText::dartSlot(none, i), empty);
    EXPECT_EQ(LiveMatchText::visitTotal(none), std::nullopt);

    const std::vector<DartHit> one{dart(20, DartMultiplier::single)};
    EXPECT_EQ(LiveMatchText::dartSlot(one, 0), (DartSlot{true, QStringLiteral("S20"), QStringLiteral("+20")}));
    EXPECT_EQ(LiveMatchText::dartSlot(one, 1), empty);
    EXPECT_EQ(LiveMatchText::visitTotal(one), QStringLiteral("= 20"));

    // A miss fills its place and shows "+0", but three of them add up to 0 and so give no total,
    // just like an empty visit.
    const std::vector<DartHit> misses(3, dart(0, DartMultiplier::miss));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(LiveMatchText::dartSlot(misses, i), (DartSlot{true, QStringLiteral("Miss"), QStringLiteral("+0")}));
    }
    EXPECT_EQ(LiveMatchText::visitTotal(misses), std::nullopt);

    // Treble 20, double 25 and single 25 make 60 + 50 + 25 = 135. The double bull is labelled by
    // name, the single one by its number.
    const std::vector<DartHit> mixed{dart(20, DartMultiplier::triple), dart(25, DartMultiplier::double_),
                                     dart(25, DartMultiplier::single)};
    EXPECT_EQ(LiveMatchText::dartSlot(mixed, 1).label, QStringLiteral("Bull (50)"));
    EXPECT_EQ(LiveMatchText::dartSlot(mixed, 2).label, QStringLiteral("25"));
    EXPECT_EQ(LiveMatchText::visitTotal(mixed), QStringLiteral("= 135"));
}

TEST(LiveMatchTargets, ShanghaiAndAroundTheClockMarkTheirTargetOtherModesNothing)
{
    struct Case {
        GameMode mode;
        std::int64_t round;
        std::int64_t aroundTheClockTarget;
        bool withCurrentPlayer;
        std::optional<int> expected;
    };
    // Shanghai takes its target from the round, capped at 20, so round 25 gives 20 and a missing
    // current player changes nothing. Around the clock reads the current player's own target and
    // has none without that player. The value 2^40 does not fit an int and must give nothing
    // rather than a cut-off number.
    const Case cases[] = {
        {GameMode::shanghai, 1, 1, true, 1},
        {GameMode::shanghai, 20, 1, true, 20},
        {GameMode::shanghai, 25, 1, true, 20},
        {GameMode::shanghai, 7, 1, false, 7},
        {GameMode::aroundTheClock, 3, 14, true, 14},
        {GameMode::aroundTheClock, 3, 25, true, 25},
        {GameMode::aroundTheClock, 3, 14, false, std::nullopt},
        {GameMode::aroundTheClock, 3, std::int64_t{1} << 40, true, std::nullopt},
        {GameMode::x01, 5, 14, true, std::nullopt},
        {GameMode::cricket, 5, 14, true, std::nullopt},
        {GameMode::killer, 5, 14, true, std::nullopt},
        {GameMode::countUp, 5, 14, true, std::nullopt},
    };
    for (const Case& c : cases) {
        MatchStateSnapshot match = test::testSnapshot({test::testId(1)}, test::testRules(c.mode));
        match.currentRound = c.round;
        match.participants.at(test::testId(1)).aroundTheClockTarget = c.aroundTheClockTarget;
        // The participant keeps the target set above; only the turn is taken away.
        if (!c.withCurrentPlayer) match.currentPlayerId.reset();
        EXPECT_EQ(highlightedTargetSector(match), c.expected) << static_cast<int>(c.mode) << " round " << c.round;
    }
}

TEST(LiveMatchTargets, GridDartsTakeTheChosenMultiplierButTheBullNeverATreble)
{
    struct Case {
        std::int64_t sector;
        DartMultiplier chosen;
        DartMultiplier expected;
        std::int64_t points;
    };
    // A treble chosen for 25 falls back to a single worth 25 points, not 75, while the double
    // stays at 50.
    const Case cases[] = {
        {20, DartMultiplier::single, DartMultiplier::single, 20},
        {20, DartMultiplier::double_, DartMultiplier::double_, 40},
        {20, DartMultiplier::triple, DartMultiplier::triple, 60},
        {1, DartMultiplier::triple, DartMultiplier::triple, 3},
        {25, DartMultiplier::single, DartMultiplier::single, 25},
        {25, DartMultiplier::double_, DartMultiplier::double_, 50},
        {25, DartMultiplier::triple, DartMultiplier::single, 25},
    };
    for (const Case& c : cases) {
        const DartHit hit = gridDart(test::testId(7), c.sector, c.chosen);
        EXPECT_EQ(hit.id, test::testId(7));
        EXPECT_EQ(hit.sector, c.sector);
        EXPECT_EQ(hit.multiplier, c.expected);
        EXPECT_EQ(hit.points(), c.points);
    }
}

} // namespace
} // namespace oxbeam
