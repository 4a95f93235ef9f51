/*
 * Checks the texts shown for a finished match and the making of a follow-up match from it. The
 * text tests run tables of cases, each building its own finished match through ResultsFixture and
 * comparing the whole string. The play-again tests work in two stages: first which player profiles
 * are taken from the store or the old match, then the complete new match. Time, ids and random
 * numbers are passed in with fixed starting values, so a run gives the same result every time.
 */
#include "Features/Results/MatchResultsTexts.h"
#include "Features/Results/PlayAgainMatch.h"
#include "ResultsFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace oxbeam::testing {
namespace {

TEST(ResultsTexts, TheWinnerByTheNameInTheMatchOrTheWordAlone)
{
    struct Case {
        const char* what;
        std::optional<std::uint8_t> winner;
        AppLanguageCode lang;
        QString title;
    };
    // A winner id that no participant has, such as 9, gives the same bare word as a match with no
    // winner id at all.
    const Case cases[] = {
        {"won", 1, AppLanguageCode::en, QStringLiteral("Winner: Anna")},
        {"won, Russian", 3, AppLanguageCode::ru, QStringLiteral("Победитель: Cleo")},
        {"shared win", std::nullopt, AppLanguageCode::en, QStringLiteral("Winner")},
        {"winner not among the participants", 9, AppLanguageCode::tr, QStringLiteral("Kazanan")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchResultsTexts::winnerTitle(ResultsFixture::finishedMatch(c.winner), c.lang), c.title) << c.what;
    }
}

TEST(ResultsTexts, ModeAndTurnsWithTheEnglishWordInEveryLanguage)
{
    struct Case {
        GameMode mode;
        std::int64_t turns;
        AppLanguageCode lang;
        QString summary;
    };
    // The count is printed as plain digits: 1 still reads "1 turns", and 1234567 gets no thousands
    // separators.
    const Case cases[] = {
        {GameMode::x01, 12, AppLanguageCode::en, QStringLiteral("X01 • 12 turns")},
        {GameMode::cricket, 1, AppLanguageCode::ru, QStringLiteral("Крикет • 1 turns")},
        {GameMode::killer, 0, AppLanguageCode::tr, QStringLiteral("Katil (Killer) • 0 turns")},
        {GameMode::aroundTheClock, 1234567, AppLanguageCode::ru, QStringLiteral("По кругу (1–20) • 1234567 turns")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchResultsTexts::summary(ResultsFixture::finishedMatch(1, c.turns, c.mode), c.lang), c.summary);
    }
}

TEST(PlayAgain, PlayersComeFromTheStoreElseFromTheMatchInTheSameOrder)
{
    // A fixed time lets the rebuilt profile, which carries `now`, be compared as a whole value
    // below.
    const Date now{std::chrono::seconds{1'750'000'000}};
    MatchStateSnapshot finished = ResultsFixture::finishedMatch(1);
    // An id in the order that neither the store nor the match knows is left out.
    finished.orderedPlayerIds.push_back(test::testId(8));
    auto renamed = ResultsFixture::player(1, "Anna K.");
    // Ben (2) is no longer stored.
    const std::vector<PlayerProfile> stored{ResultsFixture::player(3, "Cleo"), renamed};
    // The match order is 2, 3, 1 while the store lists 3, 1. The result follows the match, so Ben
    // comes first, then Cleo and Anna, and id 8 leaves no gap.
    const std::vector<PlayerProfile> players = playAgainPlayers(finished, stored, now);
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[1], stored[0]);
    EXPECT_EQ(players[2], renamed);
    const MatchParticipantState& ben = finished.participants.at(test::testId(2));
    // With no stored profile, Ben's name and colour come from his participant record, and the new
    // profile is dated `now`.
    EXPECT_EQ(players[0], (PlayerProfile{test::testId(2), "Ben", ben.colorHex, std::nullopt, false, BotDifficulty::club, now}));

    // A bot is rebuilt as the bot it was.
    finished.participants.at(test::testId(2)).isBot = true;
    finished.participants.at(test::testId(2)).botDifficulty = BotDifficulty::master;
    const PlayerProfile bot = playAgainPlayers(finished, stored, now).front();
    EXPECT_TRUE(bot.isBot);
    EXPECT_EQ(bot.botDifficulty, BotDifficulty::master);
}

TEST(PlayAgain, ANewFreeMatchWithTheSameRulesAndFreshKillerNumbers)
{
    SequentialUuidGenerator ids(300);
    SeededRandomSource random(11);
    const Date now{std::chrono::seconds{1'750'000'000}};
    MatchStateSnapshot finished = ResultsFixture::finishedMatch(1, 12, GameMode::killer);
    // Both tournament ids are set so that the checks below can tell a cleared field from one that
    // was empty all along.
    finished.tournamentId = test::testId(60);
    finished.tournamentMatchId = test::testId(61);
    // All three players share 20 here, so a new match that merely copied the numbers would give a
    // set of size 1 instead of 3.
    for (auto& [id, participant] : finished.participants) participant.killerTargetNumber = 20;
    const std::vector<PlayerProfile> stored{ResultsFixture::player(1, "Anna"), ResultsFixture::player(2, "Ben"),
                                            ResultsFixture::player(3, "Cleo")};

    const MatchStateSnapshot next = playAgainMatch(finished, stored, test::testId(91), now, ids, random);
    EXPECT_EQ(next.id, test::testId(91));
    EXPECT_EQ(next.rules, finished.rules);
    EXPECT_EQ(next.orderedPlayerIds, finished.orderedPlayerIds);
    EXPECT_EQ(next.status, MatchStatus::inProgress);
    EXPECT_EQ(next.startedAt, now);
    EXPECT_EQ(next.totalCompletedTurns, 0);
    EXPECT_FALSE(next.winnerId.has_value());
    EXPECT_FALSE(next.tournamentId.has_value());
    EXPECT_FALSE(next.tournamentMatchId.has_value());
    // Drawn afresh: three different numbers of 1 to 20.
    std::set<std::int64_t> numbers;
    for (const auto& [id, participant] : next.participants) {
        ASSERT_TRUE(participant.killerTargetNumber.has_value());
        EXPECT_GE(*participant.killerTargetNumber, 1);
        EXPECT_LE(*participant.killerTargetNumber, 20);
        numbers.insert(*participant.killerTargetNumber);
    }
    // A set drops duplicates, so three entries from three participants mean that no two share a
    // number.
    EXPECT_EQ(numbers.size(), 3u);
}

} // namespace
} // namespace oxbeam::testing
