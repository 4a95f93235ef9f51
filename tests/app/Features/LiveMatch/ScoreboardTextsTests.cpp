/*
 * Pins the words that the live scoreboard and the dartboard show for a given match state, first
 * piece by piece and then as the content assembled for the card and the rows. Where a text depends
 * on a few fields, the tests write them straight into a snapshot; where turn, scores and summaries
 * have to agree, afterDarts plays real darts. The text helpers turn results into std::string, so a
 * failure prints readable UTF-8. Tests on RussianLocale change process-wide locales, which the
 * fixture resets after each of them.
 */
#include "BoardWidgetsFixture.h"

#include "Features/LiveMatch/DartboardTexts.h"
#include "Features/LiveMatch/LiveScoreboardContent.h"
#include "Features/LiveMatch/NameCut.h"
#include "Features/LiveMatch/ScoreboardTexts.h"

#include <QLocale>

#include <clocale>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace oxbeam::testing {
namespace {

using M = DartMultiplier;
namespace T = ScoreboardTexts;

std::string text(const QString& value)
{
    return value.toStdString();
}

// A missing line reads "(none)", so the tables can tell it from a line that is present but empty,
// which reads "".
std::string text(const std::optional<QString>& value)
{
    return value ? value->toStdString() : "(none)";
}

// Gives the entry of the player who throws first, as a reference into the match: edits through it
// change the snapshot itself. The match needs at least one player in its order, and that id needs
// an entry, or at() throws.
MatchParticipantState& first(MatchStateSnapshot& match)
{
    return match.participants.at(match.orderedPlayerIds.front());
}

TEST(NameCut, CutsToWholeCharactersAndUpperCases)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Alexander", "ALEX"},
        {"Bo", "BO"},
        {"", ""},
        {"Анна", "АННА"},
        {"Ёлочка", "ЁЛОЧ"},
        {"şükrü", "ŞÜKR"},
        {"Ömer Faruk", "ÖMER"},
        // A letter with a combining accent is one character.
        {"E\u0301tienne", "E\u0301TIE"},
        // So is a flag, made of two code points outside the basic plane.
        {"\U0001F1F9\U0001F1F7 Ali", "\U0001F1F9\U0001F1F7 AL"},
        {"Jo Li", "JO L"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(text(cutUpperName(QString::fromUtf8(name), 4)), expected) << name;
    }
    // The ends of the limit: 0 leaves nothing, and a limit beyond the name's length keeps the
    // whole name without padding.
    EXPECT_EQ(text(cutUpperName(u"Alexander", 0)), "");
    EXPECT_EQ(text(cutUpperName(u"Alexander", 20)), "ALEXANDER");
}

// The badge counts down from three by the darts already in the open visit and stops at 0: a visit
// holding 4 darts reads "0 darts", not "-1 darts". The word stays plural for one dart as well.
TEST(ScoreboardTexts, DartsLeftReadsDartsForEveryCount)
{
    MatchStateSnapshot match = fixtureMatch(fixtureRules(GameMode::x01), {{"Ann"}, {"Ben"}});
    const char* expected[] = {"3 darts", "2 darts", "1 darts", "0 darts", "0 darts"};
    for (int open = 0; open <= 4; ++open) {
        // assign replaces the list, so a pass holds exactly `open` darts and none left from the
        // pass before.
        match.currentVisitDarts.assign(static_cast<std::size_t>(open), fixtureDart(1, M::single));
        EXPECT_EQ(text(T::dartsLeftBadge(match)), expected[open]) << open;
    }
}

// The number in the badge comes from the difficulty: club gives 55 and master 95. Ann is set up
// without the bot flag and gets no badge at all, not an empty one.
TEST(ScoreboardTexts, OnlyABotHasABadge)
{
    MatchStateSnapshot match = fixtureMatch(fixtureRules(GameMode::x01),
                                            {{"Ann"}, {"Robo", true, BotDifficulty::club}, {"Max", true, BotDifficulty::master}});
    const auto badge = [&](int i) { return text(T::botBadge(match.participants.at(fixturePlayerId(i)))); };
    EXPECT_EQ(badge(0), "(none)");
    EXPECT_EQ(badge(1), "BOT ~55");
    EXPECT_EQ(badge(2), "BOT ~95");
}

// One row of the target line table. The expected text "(none)" stands for a mode that has no
// target line.
struct TargetCase {
    const char* what;
    GameMode mode;
    // Gets the match and the player because the modes keep their target in different places:
    // shanghai reads the round of the match, killer and around the clock read fields of the
    // participant.
    std::function<void(MatchStateSnapshot&, MatchParticipantState&)> arrange;
    const char* expected;
};

// Killer shows #0 while no number is set and adds the KILLER part only for an active killer.
// Around the clock names 25 as Bull. Shanghai keeps the round within 1 to 20, so round 25 reads
// #20 and round 0 reads #1.
TEST(ScoreboardTexts, TargetLineOfEachMode)
{
    const auto none = [](MatchStateSnapshot&, MatchParticipantState&) {};
    const TargetCase cases[] = {
        {"killer before the numbers are known", GameMode::killer,
         [](MatchStateSnapshot&, MatchParticipantState& p) {
             p.killerTargetNumber.reset();
             p.killerLives = 3;
             p.isKillerActive = false;
         },
         "Target #0 • Lives: 3"},
        {"killer, an active killer", GameMode::killer,
         [](MatchStateSnapshot&, MatchParticipantState& p) {
             p.killerTargetNumber = 17;
             p.killerLives = 2;
             p.isKillerActive = true;
         },
         "Target #17 • Lives: 2 • KILLER"},
        {"around the clock on 7", GameMode::aroundTheClock,
         [](MatchStateSnapshot&, MatchParticipantState& p) { p.aroundTheClockTarget = 7; }, "Target: #7"},
        {"around the clock on the bull", GameMode::aroundTheClock,
         [](MatchStateSnapshot&, MatchParticipantState& p) { p.aroundTheClockTarget = 25; }, "Target: #Bull"},
        {"shanghai round 3", GameMode::shanghai, [](MatchStateSnapshot& m, MatchParticipantState&) { m.currentRound = 3; },
         "Target: #3"},
        {"shanghai round 20", GameMode::shanghai,
         [](MatchStateSnapshot& m, MatchParticipantState&) { m.currentRound = 20; }, "Target: #20"},
        {"shanghai round 25", GameMode::shanghai,
         [](MatchStateSnapshot& m, MatchParticipantState&) { m.currentRound = 25; }, "Target: #20"},
        // A file may hold a round the engine would not write; the line names the number the
        // engine throws at.
        {"shanghai round 0 from a file", GameMode::shanghai,
         [](MatchStateSnapshot& m, MatchParticipantState&) { m.currentRound = 0; }, "Target: #1"},
        {"x01", GameMode::x01, none, "(none)"},
        {"cricket", GameMode::cricket, none, "(none)"},
        {"count up", GameMode::countUp, none, "(none)"},
    };
    for (const TargetCase& c : cases) {
        // Built anew for each row, so what one row arranges cannot reach the next.
        MatchStateSnapshot match = fixtureMatch(fixtureRules(c.mode), {{"Ann"}, {"Ben"}});
        // The reference points into `match`, so arrange and targetLine work on the same snapshot.
        MatchParticipantState& player = first(match);
        c.arrange(match, player);
        EXPECT_EQ(text(T::targetLine(match, player)), c.expected) << c.what;
    }
}

// One row of the checkout table. openDarts counts the darts already thrown in the visit, not those
// left: 2 means that one dart remains.
struct CheckoutCase {
    const char* what;
    std::int64_t score;
    int openDarts;
    X01OutRule outRule;
    const char* expected;
};

// An arrow joins the darts of a route and a slash separates two routes: 100 can go as 60 + 40 or
// as 50 + 50. Under double out the last dart must be a double, so one dart at 60 has no route,
// while straight out accepts T20. A score of 1 has none either, as the smallest double is worth 2.
// With a full visit of 3 darts the line is still worked out for one dart, so 40 gives D20.
TEST(ScoreboardTexts, CheckoutLineShowsUpToTwoRoutes)
{
    const CheckoutCase cases[] = {
        {"170, three darts", 170, 0, X01OutRule::doubleOut, "Checkout: T20 → T20 → Bull (50)"},
        {"100, three darts", 100, 0, X01OutRule::doubleOut, "Checkout: T20 → D20  /  Bull (50) → Bull (50)"},
        {"40, last dart", 40, 2, X01OutRule::doubleOut, "Checkout: D20"},
        {"a full visit still asks for one dart", 40, 3, X01OutRule::doubleOut, "Checkout: D20"},
        {"60 with one dart, double out", 60, 2, X01OutRule::doubleOut, "(none)"},
        {"60 with one dart, straight out", 60, 2, X01OutRule::straightOut, "Checkout: T20"},
        {"1, double out", 1, 0, X01OutRule::doubleOut, "(none)"},
        {"171 is beyond three darts", 171, 0, X01OutRule::doubleOut, "(none)"},
        {"0 after a finish", 0, 0, X01OutRule::doubleOut, "(none)"},
        {"a negative score from a file", -4, 0, X01OutRule::doubleOut, "(none)"},
    };
    for (const CheckoutCase& c : cases) {
        GameRules rules = fixtureRules(GameMode::x01);
        rules.x01OutRule = c.outRule;
        MatchStateSnapshot match = fixtureMatch(rules, {{"Ann"}, {"Ben"}});
        // Misses use up darts without being worth points. The score is written directly below, so
        // it does not have to follow from these darts.
        match.currentVisitDarts.assign(static_cast<std::size_t>(c.openDarts), fixtureDart(0, M::miss));
        MatchParticipantState& player = first(match);
        player.score = c.score;
        EXPECT_EQ(text(T::checkoutLine(match, player)), c.expected) << c.what;
    }
    // Outside x01 no line, whatever the score.
    MatchStateSnapshot countUp = fixtureMatch(fixtureRules(GameMode::countUp), {{"Ann"}});
    // 40 has the route D20 in x01, so "(none)" here can only come from the mode.
    first(countUp).score = 40;
    EXPECT_EQ(text(T::checkoutLine(countUp, first(countUp))), "(none)");
}

// Only the label is translated; the name goes in unchanged, with its Cyrillic or Turkish letters
// intact.
TEST(ScoreboardTexts, NextPlayerLineInEachLanguage)
{
    EXPECT_EQ(text(T::nextPlayerLine(QStringLiteral("Ben"), AppLanguageCode::en)), "Next: Ben");
    EXPECT_EQ(text(T::nextPlayerLine(QStringLiteral("Ёлка"), AppLanguageCode::ru)), "Далее: Ёлка");
    EXPECT_EQ(text(T::nextPlayerLine(QStringLiteral("Şükrü"), AppLanguageCode::tr)), "Sonraki: Şükrü");
}

// One row of the detail line table: points and darts feed the average, legsToWin decides whether
// legs and sets are shown, and an absent lastVisit differs from an empty one only in the input,
// not in the line.
struct DetailCase {
    const char* what;
    std::optional<std::string> lastVisit;
    std::int64_t points;
    std::int64_t darts;
    std::int64_t legsToWin;
    std::int64_t legs;
    std::int64_t sets;
    const char* expected;
};

// The figures stay in plain decimals under a Russian locale, Qt's and the C library's.
class RussianLocale : public ::testing::Test {
protected:
    // Makes both locales Russian, because number formatting can go through either of them. The old
    // C locale has to be read before the new one is set.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // With a null name setlocale only asks for the current locale and changes nothing.
        const char* previous = std::setlocale(LC_ALL, nullptr);
        // Copied into a string, since a later setlocale call may overwrite the buffer behind the
        // returned pointer.
        savedLocale_ = previous ? previous : "C";
        // Not installed everywhere; Qt's default locale is set all the same.
        cLibraryIsRussian_ = std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr;
    }

    // Checks that the locale does what the test guards against.
    void expectCommaFormatting() const
    {
        // Without this check the tests could pass merely because no comma locale was in force, and
        // would then prove nothing about the decimal point.
        EXPECT_EQ(QLocale().toString(52.3, 'f', 1).toStdString(), "52,3");
        // Where the Russian C locale is not installed, setlocale failed and left the old one
        // active, so snprintf would still print "52.3".
        if (cLibraryIsRussian_) {
            char printed[16];
            std::snprintf(printed, sizeof printed, "%.1f", 52.3);
            EXPECT_STREQ(printed, "52,3");
        }
    }
    // Both settings hold for the whole process: left Russian, they would put decimal commas into
    // tests that run later in the same program.
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, savedLocale_.c_str());
    }

private:
    // Name of the C locale found in SetUp, handed back to setlocale in TearDown.
    std::string savedLocale_;
    // True only if the C library accepted the Russian locale; Qt's default does not depend on it.
    bool cLibraryIsRussian_ = false;
};

// The line joins up to three pieces with a bullet and leaves out the bullet where a piece is
// missing. The average is points per three darts: 157 points in 9 darts are 157 / 9 * 3 = 52.33,
// shown as 52.3, and 100 in 7 are 42.857, shown as 42.9. With 0 darts there is no average, but 0
// points in 6 darts give "Avg 0.0". Legs and sets appear once legsToWin is above 1.
TEST_F(RussianLocale, DetailLinePieces)
{
    expectCommaFormatting();
    const DetailCase cases[] = {
        {"nothing yet", std::nullopt, 0, 0, 1, 0, 0, ""},
        {"an empty summary is dropped", std::string(), 0, 0, 1, 0, 0, ""},
        {"last visit only", "Bust", 0, 0, 1, 0, 0, "Bust"},
        {"average only", std::nullopt, 157, 9, 1, 0, 0, "Avg 52.3"},
        {"average to one decimal", std::nullopt, 100, 7, 1, 0, 0, "Avg 42.9"},
        {"a perfect visit", "T20 T20 T20", 180, 3, 1, 0, 0, "T20 T20 T20 • Avg 180.0"},
        {"legs and sets from two legs to win", std::nullopt, 0, 0, 2, 1, 0, "L:1 S:0"},
        {"all three", "T20 S1 S5 (86)", 86, 3, 3, 2, 1, "T20 S1 S5 (86) • Avg 86.0 • L:2 S:1"},
        {"zero points in darts", std::nullopt, 0, 6, 1, 0, 0, "Avg 0.0"},
    };
    for (const DetailCase& c : cases) {
        GameRules rules = fixtureRules(GameMode::x01);
        rules.x01LegsToWin = c.legsToWin;
        MatchStateSnapshot match = fixtureMatch(rules, {{"Ёлка"}, {"Ben"}});
        MatchParticipantState& player = first(match);
        // nullopt and an empty string must both leave the first piece out, without a leading
        // bullet.
        player.lastVisitSummary = c.lastVisit;
        player.recordedPointsFromDarts = c.points;
        player.recordedDartsCount = c.darts;
        player.legsWon = c.legs;
        player.setsWon = c.sets;
        EXPECT_EQ(text(T::detailLine(match, player)), c.expected) << c.what;
    }
}

// Plays four darts: the first three complete the visit of the first player and pass the turn, the
// fourth opens Ben's visit. The card therefore shows Ben with 2 darts left, and the next player
// wraps round to the start of the order.
TEST_F(RussianLocale, ScoreboardContentOfAPlayedCricketMatch)
{
    GameRules rules = fixtureRules(GameMode::cricket);
    // Two legs to win bring the "L:0 S:0" piece into the rows; despite its name the field counts
    // in cricket too.
    rules.x01LegsToWin = 2;
    MatchStateSnapshot match = fixtureMatch(rules, {{"Ёлка", false, BotDifficulty::club, "#E94B3C"}, {"Ben"}});
    match = afterDarts(match, {fixtureDart(20, M::triple), fixtureDart(19, M::single), fixtureDart(0, M::miss),
                               fixtureDart(18, M::double_)});

    const LiveScoreboardContent content = liveScoreboardContent(match);
    // ASSERT stops the test here, because the lines below dereference the card.
    ASSERT_TRUE(content.card);
    EXPECT_EQ(text(content.card->name), "Ben");
    EXPECT_EQ(text(content.card->dartsBadge), "2 darts");
    EXPECT_EQ(text(content.card->botBadge), "(none)");
    EXPECT_EQ(text(content.card->targetLine), "(none)");
    EXPECT_EQ(text(content.card->checkoutLine), "(none)");
    EXPECT_EQ(text(content.card->nextPlayerName), "Ёлка");
    EXPECT_TRUE(content.showsCricketMatrix);
    // The rows are indexed below, so a wrong count has to end the test first.
    ASSERT_EQ(content.rows.size(), 2u);
    EXPECT_EQ(text(content.rows[0].name), "Ёлка");
    EXPECT_FALSE(content.rows[0].isCurrent);
    EXPECT_EQ(text(content.rows[0].colorHex), "#E94B3C");
    // Nothing closed yet, so the darts scored no cricket points.
    EXPECT_EQ(text(content.rows[0].detail), "T20 S19 Miss • Avg 0.0 • L:0 S:0");
    EXPECT_TRUE(content.rows[1].isCurrent);
    // Ben's one dart already counts for an average, but his visit is still open, so there is no
    // summary piece yet.
    EXPECT_EQ(text(content.rows[1].detail), "Avg 0.0 • L:0 S:0");
}

// Ann's three T20 take 180 off 501 and leave 321; Robo's single 20 then leaves 481, far more than
// the two darts left can finish, hence no checkout line. The next player is Cleo, who follows Robo
// in the order.
TEST(ScoreboardContent, X01CardAndRows)
{
    MatchStateSnapshot match = fixtureMatch(fixtureRules(GameMode::x01),
                                            {{"Ann"}, {"Robo", true, BotDifficulty::pro}, {"Cleo"}});
    match = afterDarts(match, {fixtureDart(20, M::triple), fixtureDart(20, M::triple), fixtureDart(20, M::triple),
                               fixtureDart(20, M::single)});
    const LiveScoreboardContent content = liveScoreboardContent(match);
    ASSERT_TRUE(content.card);
    EXPECT_EQ(text(content.card->name), "Robo");
    EXPECT_EQ(text(content.card->botBadge), "BOT ~75");
    EXPECT_EQ(text(content.card->score), "481");
    EXPECT_EQ(text(content.card->dartsBadge), "2 darts");
    EXPECT_EQ(text(content.card->checkoutLine), "(none)");
    EXPECT_EQ(text(content.card->nextPlayerName), "Cleo");
    EXPECT_FALSE(content.showsCricketMatrix);
    ASSERT_EQ(content.rows.size(), 3u);
    EXPECT_EQ(text(content.rows[0].score), "321");
    // Looks for the average alone, so the wording of the visit summary before it is not fixed
    // here; the whole line is printed on failure.
    EXPECT_EQ(text(content.rows[0].detail).find("Avg 180.0") != std::string::npos, true) << text(content.rows[0].detail);
    // Cleo has not thrown, so she has neither a summary nor an average, and the line is empty.
    EXPECT_EQ(text(content.rows[2].detail), "");
}

// The card depends on a player being on turn, the rows only on the order and the entries, so the
// rows stay when the card goes.
TEST(ScoreboardContent, NobodyOnTurnLeavesOutTheCardAndHighlightsNoRow)
{
    MatchStateSnapshot match = fixtureMatch(fixtureRules(GameMode::x01), {{"Ann"}, {"Ben"}});
    match.currentPlayerId.reset();
    LiveScoreboardContent content = liveScoreboardContent(match);
    EXPECT_FALSE(content.card);
    ASSERT_EQ(content.rows.size(), 2u);
    EXPECT_FALSE(content.rows[0].isCurrent);
    EXPECT_FALSE(content.rows[1].isCurrent);

    // An id on turn without an entry is nobody, and an id in the order without one gives no row.
    match.currentPlayerId = fixturePlayerId(42);
    // Placed between the two real players, so the test also shows that skipping the unknown id
    // does not cut off the row after it.
    match.orderedPlayerIds.insert(match.orderedPlayerIds.begin() + 1, fixturePlayerId(43));
    content = liveScoreboardContent(match);
    EXPECT_FALSE(content.card);
    EXPECT_EQ(content.rows.size(), 2u);
}

// The next in order would be the same player again, so the name is left out instead of repeating
// Ann.
TEST(ScoreboardContent, AOnePlayerMatchHasNoNextPlayer)
{
    const MatchStateSnapshot match = fixtureMatch(fixtureRules(GameMode::x01), {{"Ann"}});
    const LiveScoreboardContent content = liveScoreboardContent(match);
    ASSERT_TRUE(content.card);
    EXPECT_FALSE(content.card->nextPlayerName);
}

// The figure after the bullet is number times multiplier, so D16 gives 32. The bull has its own
// wording: a double 25 reads "Bull (50)" and a single 25 reads plain "25", without the S. Without
// a target the accessible name is just the translated name of the board.
TEST(DartboardTexts, PreviewOfEachKindOfDart)
{
    const std::pair<DartboardGeometry::Target, const char*> cases[] = {
        {{20, M::triple}, "T20 • 60"},  {{25, M::double_}, "Bull (50) • 50"}, {{25, M::single}, "25 • 25"},
        {{0, M::miss}, "Miss • 0"},     {{16, M::double_}, "D16 • 32"},       {{1, M::single}, "S1 • 1"},
    };
    for (const auto& [target, expected] : cases) EXPECT_EQ(text(DartboardTexts::previewText(target)), expected);
    EXPECT_EQ(text(DartboardTexts::accessibleName(std::nullopt, AppLanguageCode::tr)), "Hedef Tahtası");
}

} // namespace
} // namespace oxbeam::testing
