/*
 * Feeds match snapshots to one scoreboard column and reads the outcome back from its child
 * widgets. SetUp shows the column in a real window; the tests then build a snapshot with
 * fixtureMatch, move it on with afterDarts where needed, and hand it over through setSnapshot.
 * Nothing reaches the column by itself: a changed snapshot has to be set again before the widgets
 * are read. Widgets are found by object name or through rows() and cricketMatrix(), so renaming an
 * object breaks these tests even if the screen looks the same.
 */
#include "BoardWidgetsFixture.h"

#include "DesignSystem/DartsCard.h"
#include "DesignSystem/CapsuleBadge.h"
#include "Features/LiveMatch/ColorDot.h"
#include "Features/LiveMatch/DesktopCricketMatrixView.h"
#include "Features/LiveMatch/ElidedLabel.h"
#include "Features/LiveMatch/LiveScoreboardColumn.h"
#include "Features/LiveMatch/ScoreboardPlayerRow.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace oxbeam::testing {
namespace {

using M = DartMultiplier;

// The column in a window of the live screen's height, so that its list has room.
class ScoreboardColumn : public BoardWidgetsFixture {
protected:
    void SetUp() override
    {
        window.resize(400, 700);
        // The window is the parent, so Qt deletes the column with it and the raw pointer needs no
        // cleanup.
        column = new LiveScoreboardColumn(context(), &window);
        column->move(20, 20);
        column->resize(LiveScoreboardColumn::columnWidth, 660);
        window.show();
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs against a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Looks through all levels below the column and matches both the object name and the type W,
    // so a widget of another class under the right name counts as missing.
    template <class W = QLabel>
    W* find(const char* name) const
    {
        W* widget = column->findChild<W*>(QLatin1String(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    QString textOf(const char* name) const { return find(name)->text(); }
    // Asks whether the widget would be visible if the column were, so the answer does not depend
    // on the window's own state.
    bool shows(const char* name) const { return find<QWidget>(name)->isVisibleTo(column); }
    QColor colourOf(const char* name) const { return find(name)->palette().color(QPalette::WindowText); }

    QWidget window;
    LiveScoreboardColumn* column = nullptr;
};

TEST_F(ScoreboardColumn, X01CardWithCheckoutAndNextPlayer)
{
    GameRules rules = fixtureRules(GameMode::x01);
    // 170 can be finished with three darts, 60 + 60 + 50, so the checkout line has to appear
    // before anything is thrown.
    rules.x01StartingScore = 170;
    column->setSnapshot(fixtureMatch(rules, {{"Ann"}, {"Ben"}}));

    EXPECT_EQ(column->width(), 360);
    EXPECT_TRUE(shows("currentPlayerCard"));
    EXPECT_TRUE(find<DartsCard>("currentPlayerCard")->highlighted());
    EXPECT_EQ(textOf("activeLabel"), QStringLiteral("ACTIVE"));
    EXPECT_EQ(textOf("currentPlayerName"), QStringLiteral("Ann"));
    EXPECT_EQ(textOf("currentPlayerScore"), QStringLiteral("170"));
    EXPECT_EQ(textOf("dartsLeftBadge"), QStringLiteral("3 darts"));
    EXPECT_FALSE(shows("botBadge"));
    EXPECT_FALSE(shows("targetLine"));
    EXPECT_TRUE(shows("checkoutLine"));
    EXPECT_EQ(textOf("checkoutLine"), QStringLiteral("Checkout: T20 → T20 → Bull (50)"));
    EXPECT_EQ(textOf("nextPlayerLine"), QStringLiteral("Next: Ben"));
    EXPECT_FALSE(shows("cricketMatrixCard"));
    EXPECT_TRUE(shows("playersListCard"));

    const AppPalette& palette = context().palette();
    EXPECT_EQ(colourOf("currentPlayerScore"), palette.accent);
    EXPECT_EQ(colourOf("checkoutLine"), palette.warningGold);
    EXPECT_EQ(colourOf("nextPlayerLine"), palette.secondaryText);
    // The size is set in pixels; pixelSize() would return -1 for a font sized in points.
    EXPECT_EQ(find("currentPlayerScore")->font().pixelSize(), 56);

    // The rows are indexed right below, so a wrong count must stop the test here.
    ASSERT_EQ(column->rows().size(), 2u);
    ScoreboardPlayerRow* ann = column->rows()[0];
    ScoreboardPlayerRow* ben = column->rows()[1];
    EXPECT_EQ(ann->nameLabel()->text(), QStringLiteral("Ann"));
    EXPECT_TRUE(ann->nameLabel()->font().bold());
    EXPECT_FALSE(ben->nameLabel()->font().bold());
    // The player whose turn it is gets the accent colour on the dot; the other row shows the
    // player colour instead.
    EXPECT_EQ(ann->dot()->color(), palette.accent);
    EXPECT_EQ(ben->dot()->color(), QColor(0x4A, 0x90, 0xE2));
    EXPECT_EQ(ann->scoreLabel()->palette().color(QPalette::WindowText), palette.accent);
    EXPECT_EQ(ben->scoreLabel()->palette().color(QPalette::WindowText), palette.primaryText);
    QColor tint = palette.accent;
    // The expected tint is built with the same float alpha, because QColor compares the stored,
    // rounded alpha exactly.
    tint.setAlphaF(0.12f);
    EXPECT_EQ(ann->background(), tint);
    EXPECT_EQ(ben->background(), palette.elevatedCard);
    // Before the first finished visit there is no last score or average, so the detail line takes
    // no part in the row.
    EXPECT_FALSE(ann->detailLabel()->isVisibleTo(ann));
    EXPECT_EQ(ann->accessibleName(), QStringLiteral("Ann, 170"));
}

TEST_F(ScoreboardColumn, FollowsTheVisitAndTheTurn)
{
    MatchStateSnapshot match = fixtureMatch(fixtureRules(GameMode::x01), {{"Ann"}, {"Robo", true, BotDifficulty::beginner}});
    column->setSnapshot(match);
    // 501 - 60 = 441, and the score drops with each dart, not at the end of the visit. 441 is far
    // above what three darts can finish, so the checkout line is hidden.
    match = afterDarts(match, {fixtureDart(20, M::triple)});
    column->setSnapshot(match);
    EXPECT_EQ(textOf("dartsLeftBadge"), QStringLiteral("2 darts"));
    EXPECT_EQ(textOf("currentPlayerScore"), QStringLiteral("441"));
    EXPECT_FALSE(shows("checkoutLine"));
    match = afterDarts(match, {fixtureDart(20, M::triple)});
    column->setSnapshot(match);
    // The badge has no singular form: one dart left reads "1 darts".
    EXPECT_EQ(textOf("dartsLeftBadge"), QStringLiteral("1 darts"));

    // The third treble completes the visit, so the turn moves to Robo and Ann's row gains her last
    // score, 180, and an average of 180.0 after one visit.
    match = afterDarts(match, {fixtureDart(20, M::triple)});
    column->setSnapshot(match);
    EXPECT_EQ(textOf("currentPlayerName"), QStringLiteral("Robo"));
    EXPECT_TRUE(shows("botBadge"));
    EXPECT_EQ(textOf("botBadge"), QStringLiteral("BOT ~35"));
    EXPECT_EQ(textOf("nextPlayerLine"), QStringLiteral("Next: Ann"));
    ScoreboardPlayerRow* ann = column->rows()[0];
    EXPECT_EQ(ann->detailLabel()->text(), QStringLiteral("180 • Avg 180.0"));
    EXPECT_TRUE(ann->detailLabel()->isVisibleTo(ann));
    EXPECT_FALSE(ann->nameLabel()->font().bold());
    EXPECT_TRUE(column->rows()[1]->nameLabel()->font().bold());
}

TEST_F(ScoreboardColumn, NoCurrentPlayerHidesTheCard)
{
    MatchStateSnapshot match = fixtureMatch(fixtureRules(GameMode::x01), {{"Ann"}, {"Ben"}, {"Cleo"}});
    // The card is first filled with a current player, so the next snapshot has to hide it again
    // and not just leave it hidden.
    column->setSnapshot(match);
    match.currentPlayerId.reset();
    column->setSnapshot(match);
    EXPECT_FALSE(shows("currentPlayerCard"));
    ASSERT_EQ(column->rows().size(), 3u);
    for (ScoreboardPlayerRow* row : column->rows()) EXPECT_FALSE(row->nameLabel()->font().bold());

    // A one-player match: no next-player line.
    column->setSnapshot(fixtureMatch(fixtureRules(GameMode::x01), {{"Solo"}}));
    // The card comes back after being hidden, so hiding must be undone by a later snapshot with a
    // current player.
    EXPECT_TRUE(shows("currentPlayerCard"));
    EXPECT_FALSE(shows("nextPlayerLine"));
    EXPECT_EQ(column->rows().size(), 1u);
}

TEST_F(ScoreboardColumn, CricketShowsTheMarksTableBetweenCardAndList)
{
    // The second name starts with a letter outside ASCII, so the heading shows whether
    // upper-casing works on Unicode text.
    MatchStateSnapshot match = fixtureMatch(fixtureRules(GameMode::cricket), {{"Alexander"}, {"Ёлка"}});
    match = afterDarts(match, {fixtureDart(20, M::triple)});
    column->setSnapshot(match);
    EXPECT_TRUE(shows("cricketMatrixCard"));
    auto* card = find<QWidget>("currentPlayerCard");
    auto* table = find<QWidget>("cricketMatrixCard");
    auto* list = find<QWidget>("playersListCard");
    // Strict comparisons of bottom and top edges prove both the order and that the cards do not
    // overlap.
    EXPECT_LT(card->geometry().bottom(), table->geometry().top());
    EXPECT_LT(table->geometry().bottom(), list->geometry().top());
    ASSERT_TRUE(column->cricketMatrix()->cell(0, 0));
    // Row 0 is the 20 and column 0 the first player; three marks from one treble close the number.
    EXPECT_EQ(column->cricketMatrix()->cell(0, 0)->text(), QStringLiteral("⊗"));
    EXPECT_EQ(column->cricketMatrix()->heading(1)->text(), QStringLiteral("ЁЛКА"));
    EXPECT_EQ(column->cricketMatrix()->content().rows.back().label, QStringLiteral("Bull"));
    EXPECT_FALSE(shows("targetLine"));
    EXPECT_FALSE(shows("checkoutLine"));

    // Reuses the same column for another mode, so what belongs to cricket must go away and the
    // target line must appear.
    column->setSnapshot(fixtureMatch(fixtureRules(GameMode::killer), {{"Ann"}, {"Ben"}}));
    EXPECT_FALSE(shows("cricketMatrixCard"));
    EXPECT_TRUE(shows("targetLine"));
    // Only the start and the end are compared, which leaves the player's target number open.
    EXPECT_TRUE(textOf("targetLine").startsWith(QStringLiteral("Target #")));
    EXPECT_TRUE(textOf("targetLine").endsWith(QStringLiteral(" • Lives: 3")));
}

TEST_F(ScoreboardColumn, RelabelsOnALanguageChangeAndRestylesOnATheme)
{
    column->setSnapshot(fixtureMatch(fixtureRules(GameMode::x01), {{"Ann"}, {"Ben"}}));
    // No new snapshot is set after the language change; the column has to rewrite its texts from
    // the one it holds.
    setLanguage(AppLanguageCode::ru);
    EXPECT_EQ(textOf("nextPlayerLine"), QStringLiteral("Далее: Ben"));
    setLanguage(AppLanguageCode::tr);
    EXPECT_EQ(textOf("nextPlayerLine"), QStringLiteral("Sonraki: Ben"));
    // The fixed texts stay English.
    EXPECT_EQ(textOf("activeLabel"), QStringLiteral("ACTIVE"));
    EXPECT_EQ(textOf("dartsLeftBadge"), QStringLiteral("3 darts"));

    setTheme(AppThemePreference::light, &window);
    const AppPalette& light = AppPalette::light();
    EXPECT_EQ(colourOf("currentPlayerScore"), light.accent);
    // The target line is hidden in X01, yet it must be recoloured too, or it would show the old
    // theme's colour once another mode uses it.
    EXPECT_EQ(colourOf("targetLine"), light.warningGold);
    EXPECT_EQ(column->rows()[1]->background(), light.elevatedCard);
    EXPECT_EQ(column->rows()[1]->scoreLabel()->palette().color(QPalette::WindowText), light.primaryText);
    QColor badge = light.accent;
    // The badge is filled with the accent at 16 percent, a little stronger than the 12 percent row
    // tint.
    badge.setAlphaF(0.16f);
    EXPECT_EQ(find<CapsuleBadge>("dartsLeftBadge")->fill(), badge);
}

TEST_F(ScoreboardColumn, ALongNameIsShortenedNotTheColumnWidened)
{
    const std::string name = "Maximilian Alexander von Hohenzollern-Sigmaringen der Dritte";
    // The current player is a bot, so the long name also competes with the bot badge for the
    // card's width.
    column->setSnapshot(fixtureMatch(fixtureRules(GameMode::x01), {{name, true}, {name}}));
    QApplication::processEvents();
    EXPECT_EQ(column->width(), 360);
    auto* shown = find<ElidedLabel>("currentPlayerName");
    // text() keeps the full name; only shownText(), what is painted, is cut and ends in the
    // ellipsis.
    EXPECT_EQ(shown->text(), QString::fromStdString(name));
    EXPECT_TRUE(shown->shownText().endsWith(QStringLiteral("…"))) << shown->shownText().toStdString();
    // The badges keep their room inside the card.
    auto* bot = find<QWidget>("botBadge");
    auto* card = find<QWidget>("currentPlayerCard");
    // Maps the badge's right edge into the card's coordinates, since the badge may sit in a nested
    // layout or widget.
    EXPECT_LE(bot->mapTo(card, QPoint(bot->width(), 0)).x(), card->width());
    auto* rowName = static_cast<ElidedLabel*>(column->rows()[1]->nameLabel());
    EXPECT_TRUE(rowName->shownText().endsWith(QStringLiteral("…")));
    EXPECT_TRUE(column->rows()[1]->scoreLabel()->isVisibleTo(column));
    // The name gives way, not the number: the score label keeps at least the width its text asks
    // for.
    EXPECT_GE(column->rows()[1]->scoreLabel()->width(), column->rows()[1]->scoreLabel()->sizeHint().width());
}

TEST_F(ScoreboardColumn, ManyPlayersScrollInTheList)
{
    std::vector<FixturePlayer> players;
    for (int i = 0; i < 12; ++i) players.push_back({"Player " + std::to_string(i + 1)});
    column->setSnapshot(fixtureMatch(fixtureRules(GameMode::countUp), players));
    QApplication::processEvents();
    EXPECT_EQ(column->rows().size(), 12u);

    QScrollBar* bar = find<QScrollArea>("playersList")->verticalScrollBar();
    // The scroll range is updated only when the layout has run, so the test waits up to two
    // seconds for it instead of reading it once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0; }, 2000));
    // The column keeps its height; the list scrolls instead.
    EXPECT_LE(column->height(), 660);
}

TEST_F(ScoreboardColumn, SavesPicturesInBothThemes)
{
    GameRules x01 = fixtureRules(GameMode::x01);
    x01.x01LegsToWin = 3;
    MatchStateSnapshot match = fixtureMatch(x01, {{"Ann", false, BotDifficulty::club, "#E94B3C"},
                                                  {"Robo", true, BotDifficulty::pro, "#F5A623"},
                                                  {"Ёлка", false, BotDifficulty::club, "#4A90E2"}});
    // Seven full visits from 501. Ann scores 137, 180 and 180 and is left on 4, Robo scores 180
    // twice and is left on 141, and Ёлка scores 111 and 180 and is left on 210. The picture thus
    // shows Robo's turn with different scores in each row.
    match = afterDarts(match, {fixtureDart(20, M::triple), fixtureDart(19, M::triple), fixtureDart(20, M::single),
                               fixtureDart(20, M::triple), fixtureDart(20, M::triple), fixtureDart(20, M::triple),
                               fixtureDart(1, M::single), fixtureDart(20, M::triple), fixtureDart(25, M::double_),
                               fixtureDart(20, M::triple), fixtureDart(20, M::triple), fixtureDart(20, M::triple),
                               fixtureDart(20, M::triple), fixtureDart(20, M::triple), fixtureDart(20, M::triple),
                               fixtureDart(20, M::triple), fixtureDart(20, M::triple), fixtureDart(20, M::triple),
                               fixtureDart(20, M::triple), fixtureDart(20, M::triple), fixtureDart(20, M::triple)});
    MatchStateSnapshot cricket = fixtureMatch(fixtureRules(GameMode::cricket), {{"Alexander"}, {"Bo", true}, {"şükrü"}});
    // Alexander's visit leaves three marks, two marks and one mark on different numbers, and Bo
    // then adds one mark in the second column.
    cricket = afterDarts(cricket, {fixtureDart(20, M::triple), fixtureDart(19, M::double_), fixtureDart(25, M::single),
                                   fixtureDart(20, M::single)});
    for (const auto& [preference, name] :
         {std::pair{AppThemePreference::dark, "dark"}, std::pair{AppThemePreference::light, "light"}}) {
        setTheme(preference, &window);
        // Both snapshots go through the same column in each theme, so the marks table is shown and
        // hidden again between pictures.
        column->setSnapshot(match);
        QApplication::processEvents();
        savePicture(window.grab().toImage(), QStringLiteral("livematch-scoreboard-x01-%1").arg(QLatin1String(name)));
        column->setSnapshot(cricket);
        QApplication::processEvents();
        savePicture(window.grab().toImage(), QStringLiteral("livematch-scoreboard-cricket-%1").arg(QLatin1String(name)));
    }
}

} // namespace
} // namespace oxbeam::testing
