/*
 * Compares the home screen's text functions with literal strings in English, Russian and Turkish,
 * and the figures of HomeSummary with the store they are read from. The text tests need no store
 * or widget: libraryMatch() builds a snapshot in memory and a HomeTexts function turns it into one
 * line. The summary test seeds a store in a temporary folder and takes the store's own answers as
 * the expected ones, so it pins that the two agree.
 */
#include "Features/Home/HomeSummary.h"
#include "Features/Home/HomeTexts.h"

#include "app/Features/LibraryTestSupport.h"

namespace oxbeam::testing {
namespace {

using Lang = AppLanguageCode;

TEST(HomeTexts, WrittenTextsAreRussianOnlyInRussianAndNameLinux)
{
    EXPECT_EQ(HomeTexts::offlineLine(Lang::ru), QStringLiteral("Офлайн Desktop"));
    EXPECT_EQ(HomeTexts::tagline(Lang::ru), QStringLiteral("Нативное приложение Linux • 6 режимов • Турниры • Статистика"));
    EXPECT_EQ(HomeTexts::matchesLabel(Lang::ru), QStringLiteral("Матчей"));
    for (Lang lang : {Lang::en, Lang::tr}) {
        EXPECT_EQ(HomeTexts::offlineLine(lang), QStringLiteral("Offline Desktop"));
        EXPECT_EQ(HomeTexts::tagline(lang), QStringLiteral("Native Linux Edition • 6 Modes • Tournaments • Analytics"));
        EXPECT_EQ(HomeTexts::matchesLabel(lang), QStringLiteral("Matches"));
    }
}

TEST(HomeTexts, ContinueSummaryJoinsModePlayersAndRound)
{
    MatchStateSnapshot match = libraryMatch(1, GameMode::cricket, MatchStatus::inProgress, storetest::at("2026-01-01T18:00:00Z"));
    // Only the throwing order grows; participants gets no third entry here. The 3 in the expected
    // lines is therefore the length of orderedPlayerIds.
    match.orderedPlayerIds.push_back(test::testId(3));
    match.currentRound = 12;
    struct Case {
        Lang lang;
        QString expected;
    };
    const Case cases[] = {
        {Lang::en, QStringLiteral("Cricket • 3 players • Round 12")},
        {Lang::ru, QStringLiteral("Крикет • 3 игроков • Раунд 12")},
        {Lang::tr, QStringLiteral("Kriket • 3 oyuncular • Tur 12")},
    };
    for (const Case& c : cases) EXPECT_EQ(HomeTexts::continueSummary(match, c.lang), c.expected);
}

TEST(HomeTexts, PlayerRangeStartsAtOneForEveryMode)
{
    struct Case {
        GameMode mode;
        Lang lang;
        QString expected;
    };
    const Case cases[] = {
        {GameMode::killer, Lang::en, QStringLiteral("1–20 players")},
        {GameMode::cricket, Lang::ru, QStringLiteral("1–20 игроков")},
        {GameMode::x01, Lang::tr, QStringLiteral("1–100 oyuncular")},
        {GameMode::shanghai, Lang::en, QStringLiteral("1–100 players")},
    };
    for (const Case& c : cases) EXPECT_EQ(HomeTexts::playerRange(c.mode, c.lang), c.expected);
}

TEST(HomeTexts, WinnerLineOnlyForAWinnerTheMatchHoldsAnEntryFor)
{
    const Date start = storetest::at("2026-01-01T18:00:00Z");
    MatchStateSnapshot won = libraryMatch(1, GameMode::x01, MatchStatus::finished, start, test::testId(2));
    // The name stored in the match, not the current profile's.
    EXPECT_EQ(HomeTexts::winnerLine(won, Lang::en), QStringLiteral("Winner: Boris"));
    EXPECT_EQ(HomeTexts::winnerLine(won, Lang::ru), QStringLiteral("Победитель: Boris"));
    EXPECT_EQ(HomeTexts::winnerLine(libraryMatch(2, GameMode::x01, MatchStatus::finished, start), Lang::en), std::nullopt);
    // Player 99 has no entry in the match, so there is no name to show and the line is absent
    // instead of holding an empty name.
    MatchStateSnapshot stranger = libraryMatch(3, GameMode::x01, MatchStatus::finished, start, test::testId(99));
    EXPECT_EQ(HomeTexts::winnerLine(stranger, Lang::en), std::nullopt);
}

TEST(HomeTexts, CountersArePlainDigits)
{
    // Russian formatting splits 12345 into groups of digits, so a counter that followed the
    // default locale would fail here.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(HomeTexts::counter(12345), QStringLiteral("12345"));
    EXPECT_EQ(HomeTexts::counter(0), QStringLiteral("0"));
    // The default locale is process-wide and would reach tests that run later. A failed EXPECT
    // does not return, so this line still runs.
    QLocale::setDefault(QLocale::c());
}

TEST(HomeSummary, TheNewestFinishedAreTheFirstOfTheStoresOwnOrder)
{
    // Declared before the store and so destroyed after it: the folder outlives the store that uses
    // it.
    storetest::TemporaryFolder folder;
    DesktopDataStore store(DesktopDataStore::Location::folder(folder.path()));
    // Finished times out of order, two equal ones, one without finishedAt (its last update
    // counts) and unfinished matches in between.
    const char* finished[][2] = {
        {"2026-01-05T10:00:00Z", "2026-01-05T11:00:00Z"}, {"2026-01-06T10:00:00Z", "2026-01-03T11:00:00Z"},
        {"2026-01-07T10:00:00Z", "2026-01-05T11:00:00Z"}, {"2026-01-09T10:00:00Z", nullptr},
        {"2026-01-02T10:00:00Z", "2026-01-08T11:00:00Z"}, {"2026-01-01T10:00:00Z", "2026-01-01T11:00:00Z"},
    };
    std::uint8_t id = 10;
    std::vector<MatchStateSnapshot> matches;
    for (const auto& [updated, done] : finished) {
        // Finished matches get the even ids 10 to 20. Newest first that is 16, 18, then 10 and 14
        // tied, 12 and 20, so the limit of 3 cuts through the tie and shows whether both sides
        // order equals alike.
        matches.push_back(storetest::match(id++, MatchStatus::finished, updated, done));
        matches.push_back(storetest::match(id++, MatchStatus::inProgress, "2026-01-10T10:00:00Z"));
    }
    store.setMatches(matches);
    const std::vector<MatchStateSnapshot> expected = store.recentFinishedMatches();
    for (std::size_t limit : {std::size_t{0}, std::size_t{3}, std::size_t{6}, std::size_t{8}}) {
        const auto newest = HomeSummary::newestFinished(store.matches(), limit);
        // A limit of 8 stops at the 6 finished matches. ASSERT, because the loop below indexes
        // expected by the size of newest.
        ASSERT_EQ(newest.size(), std::min(limit, expected.size())) << limit;
        for (std::size_t i = 0; i < newest.size(); ++i) EXPECT_EQ(newest[i]->id, expected[i].id) << limit << " " << i;
    }
    const HomeSummary summary = HomeSummary::of(store);
    EXPECT_EQ(summary.finishedMatchCount, 6);
    EXPECT_EQ(summary.unfinishedMatch, store.unfinishedMatch());
}

} // namespace
} // namespace oxbeam::testing
