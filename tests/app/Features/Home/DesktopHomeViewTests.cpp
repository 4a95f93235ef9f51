/*
 * Runs the home screen inside the whole application and reads its labels, cards and buttons by
 * object name. Matches and a tournament go into the store, and the tests check what the screen
 * makes of them: counters, continue card and recent rows. Clicks are followed to the content view
 * and the selected section. The last tests cover the grid at a narrow window, refreshing while
 * hidden, and pictures of the screen.
 */
#include "Features/Home/DesktopHomeView.h"
#include "Features/Home/HomeModeCard.h"

#include "DesignSystem/DartsCard.h"
#include "Features/Common/AdaptiveGridColumns.h"
#include "Resources/L10n.h"
#include "app/Features/LibraryTestSupport.h"

#include <QLabel>
#include <QPushButton>

namespace oxbeam::testing {
namespace {

using Lang = AppLanguageCode;

// Fixture with lookups by object name and a filled store. The names are a contract with the
// screen: renaming a widget there breaks the tests here.
class Home : public LibraryFixture {
protected:
    DesktopHomeView& home() { return sectionScreen<DesktopHomeView>(DesktopSection::home); }

    QString textOf(const char* name) { return label(name)->text(); }
    QLabel* label(const char* name)
    {
        auto* found = home().findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* button(const char* name)
    {
        auto* found = home().findChild<QPushButton*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Collects the recent rows that can be seen, leaving out hidden cards of the same name. A
    // widget counts as visible just when its parents are shown too, so the home screen must be on
    // show. The order is that of the child widgets, which the tests take as top to bottom.
    std::vector<DartsCard*> shownRecentRows()
    {
        std::vector<DartsCard*> rows;
        for (DartsCard* card : home().findChildren<DartsCard*>(QStringLiteral("homeRecentRow"))) {
            if (card->isVisible()) rows.push_back(card);
        }
        return rows;
    }
    // A hidden label gives an empty string instead of being left out. A row without a winner
    // therefore reads as a list with one empty text, which differs from a row that lacks the
    // label.
    QStringList rowTexts(DartsCard* row, const char* name)
    {
        QStringList texts;
        for (QLabel* l : row->findChildren<QLabel*>(QLatin1String(name))) texts << (l->isVisible() ? l->text() : QString());
        return texts;
    }

    // Twelve finished matches a minute apart (the newest last in the store), every third
    // without a winner, one with a winner it has no entry for; two unfinished matches, the
    // second updated later; one tournament.
    void seedClubEvening()
    {
        const Date start = storetest::at("2026-02-01T18:00:00Z");
        std::vector<MatchStateSnapshot> matches;
        for (int i = 0; i < 12; ++i) {
            std::optional<Uuid> winner = test::testId(i % 2 == 0 ? 1 : 2);
            // Clears the winner of matches 2, 5, 8 and 11. Match 10 then gets an id that belongs
            // to no player, so there is a winner but no name to show.
            if (i % 3 == 2) winner.reset();
            if (i == 10) winner = test::testId(77);
            const GameMode mode = i % 2 == 0 ? GameMode::x01 : GameMode::cricket;
            matches.push_back(libraryMatch(static_cast<std::uint8_t>(10 + i), mode, MatchStatus::finished,
                                           minutesAfter(start, i * 60), winner));
        }
        MatchStateSnapshot paused = libraryMatch(40, GameMode::killer, MatchStatus::paused, minutesAfter(start, 30));
        MatchStateSnapshot running = libraryMatch(41, GameMode::shanghai, MatchStatus::inProgress, minutesAfter(start, 5));
        // Match 41 started before the paused one but was updated long after it, so picking by
        // start time would give the wrong match.
        running.lastUpdatedAt = minutesAfter(start, 2000);
        running.currentRound = 4;
        matches.push_back(paused);
        matches.push_back(running);
        for (const MatchStateSnapshot& match : matches) store().upsertMatch(match);
        store().upsertTournament(storetest::tournament(60, "Winter Cup"));
    }
};

TEST_F(Home, AnEmptyStoreShowsTwoPlayersNoContinueCardAndTheEmptyHistoryCard)
{
    app();
    QApplication::processEvents();
    EXPECT_EQ(textOf("homePlayersValue"), QStringLiteral("2"));
    EXPECT_EQ(textOf("homeMatchesValue"), QStringLiteral("0"));
    EXPECT_EQ(textOf("homeTournamentsValue"), QStringLiteral("0"));
    // The card exists even with nothing to continue and is merely hidden, so it can be looked up
    // in either state.
    EXPECT_FALSE(home().findChild<DartsCard*>(QStringLiteral("homeContinueCard"))->isVisible());
    EXPECT_TRUE(shownRecentRows().empty());
    auto* empty = home().findChild<DartsCard*>(QStringLiteral("homeNoRecentCard"));
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(textOf("homeNoRecentText"), QStringLiteral("Завершённых матчей пока нет. Начните новую игру!"));
}

TEST_F(Home, CountersContinueCardAndRecentRowsInRussianAndTurkish)
{
    seedClubEvening();
    struct Case {
        Lang lang;
        QStringList header;
        QString summary;
        QString continueButton;
        QString winnerPrefix;
    };
    const Case cases[] = {
        {Lang::ru,
         {"Офлайн Desktop", "Oxbeam", "Нативное приложение Linux • 6 режимов • Турниры • Статистика", "Игроков", "Матчей",
          "Турниры"},
         "Шанхай • 2 игроков • Раунд 4", "Продолжить", "Победитель: "},
        {Lang::tr,
         {"Offline Desktop", "Oxbeam", "Native Linux Edition • 6 Modes • Tournaments • Analytics", "Oyuncular", "Matches",
          "Turnuvalar"},
         "Şanghay • 2 oyuncular • Tur 4", "Devam Et", "Kazanan: "},
    };
    // The store is filled once and the language switched on the living screen, so the second round
    // also shows that existing texts are replaced.
    for (const Case& c : cases) {
        setLanguage(c.lang);
        QApplication::processEvents();
        const QStringList header = {textOf("homeOfflineLine"), textOf("homeTitle"),   textOf("homeTagline"),
                                    textOf("homePlayersLabel"), textOf("homeMatchesLabel"), textOf("homeTournamentsLabel")};
        EXPECT_EQ(header, c.header);
        EXPECT_EQ(textOf("homeBadge"), QStringLiteral("VELMIRA"));
        EXPECT_EQ(textOf("homePlayersValue"), QStringLiteral("2"));
        // Fourteen matches are stored; the paused and the running one are left out of the count.
        EXPECT_EQ(textOf("homeMatchesValue"), QStringLiteral("12"));
        EXPECT_EQ(textOf("homeTournamentsValue"), QStringLiteral("1"));

        // The unfinished match updated last.
        EXPECT_TRUE(home().findChild<DartsCard*>(QStringLiteral("homeContinueCard"))->isVisible());
        EXPECT_EQ(textOf("homeContinueSummary"), c.summary);
        EXPECT_EQ(button("homeContinueButton")->text(), c.continueButton);

        // Eight rows, the newest first: matches 11 down to 4.
        const std::vector<DartsCard*> rows = shownRecentRows();
        ASSERT_EQ(rows.size(), 8u);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Row 0 is match 11 and row 7 is match 4, so matches 0 to 3 are dropped.
            const int i = 11 - static_cast<int>(r);
            const QString mode = L10n::gameModeTitle(i % 2 == 0 ? GameMode::x01 : GameMode::cricket, c.lang);
            EXPECT_EQ(rowTexts(rows[r], "homeRecentMode"), QStringList{mode}) << i;
            // Of the eight rows, 11, 8 and 5 have no winner and 10 has an unknown one. Boris is
            // expected for 9 and 7, Anna for 6 and 4.
            const bool hasWinner = i % 3 != 2 && i != 10;
            const QString winner = hasWinner ? c.winnerPrefix + (i % 2 == 0 ? "Anna" : "Boris") : QString();
            EXPECT_EQ(rowTexts(rows[r], "homeRecentWinner"), QStringList{winner}) << i;
            // The text depends on the locale, so it must merely be there. value(0) gives an empty
            // string when the label is missing, which fails the check without reading past the
            // list.
            EXPECT_FALSE(rowTexts(rows[r], "homeRecentDate").value(0).isEmpty());
        }
        EXPECT_FALSE(home().findChild<DartsCard*>(QStringLiteral("homeNoRecentCard"))->isVisible());
    }
}

TEST_F(Home, ContinueRaisesTheMatchUpdatedLastUnchangedAndItGoesLive)
{
    seedClubEvening();
    QApplication::processEvents();
    // Taken before the click, so that the comparison below covers the whole match and would show
    // any field altered on the way to live play.
    const std::optional<MatchStateSnapshot> expected = store().unfinishedMatch();
    ASSERT_TRUE(expected.has_value());
    QTest::mouseClick(button("homeContinueButton"), Qt::LeftButton);
    EXPECT_EQ(content().mainArea(), ContentView::MainArea::liveMatch);
    EXPECT_EQ(content().activeGameplayMatch(), expected);
    EXPECT_EQ(content().activeGameplayMatch()->id, test::testId(41));
}

TEST_F(Home, TheContinueCardFollowsTheUnfinishedMatch)
{
    const Date start = storetest::at("2026-02-01T18:00:00Z");
    MatchStateSnapshot match = libraryMatch(5, GameMode::x01, MatchStatus::inProgress, start);
    store().upsertMatch(match);
    QApplication::processEvents();
    // The pointer is used again after the match has finished, so the screen must keep this card
    // and hide it rather than delete it.
    auto* card = home().findChild<DartsCard*>(QStringLiteral("homeContinueCard"));
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(card->highlighted());
    // Finished while the home screen shows: the card goes, the match joins the recent ones.
    match.status = MatchStatus::finished;
    match.finishedAt = minutesAfter(start, 40);
    store().upsertMatch(match);
    // No events are processed since the store call: a screen on show has to update before that
    // call returns.
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(textOf("homeMatchesValue"), QStringLiteral("1"));
    EXPECT_EQ(shownRecentRows().size(), 1u);
}

TEST_F(Home, NewGameModeCardsAndSectionButtonsCallTheRootView)
{
    app();
    QApplication::processEvents();
    QTest::mouseClick(button("homeNewGameButton"), Qt::LeftButton);
    EXPECT_TRUE(state().showNewGameSetup());
    // The general button leaves the mode open, unlike the mode cards below, which each pass on
    // their own.
    EXPECT_EQ(content().setupInitialMode(), std::nullopt);
    // Closes the sheet so that the next click starts from the home screen again.
    content().newGameSheet()->reject();

    for (const auto& [mode, raw] : EnumCases<GameMode>::values) {
        // The object name ends in the mode's raw value, as in homeModeCard_killer. The length is
        // passed along so that the text need not end in a null character.
        auto* card = home().findChild<HomeModeCard*>(QStringLiteral("homeModeCard_") + QLatin1String(raw.data(), raw.size()));
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->accessibleName().isEmpty());
        // Clicks near the lower edge, 8 pixels up, instead of the centre that QTest would use by
        // itself, so the card must respond away from its middle.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, card->height() - 8));
        EXPECT_EQ(content().setupInitialMode(), mode);
        ASSERT_NE(content().newGameSheet(), nullptr);
        content().newGameSheet()->reject();
    }
    auto* killer = home().findChild<HomeModeCard*>(QStringLiteral("homeModeCard_killer"));
    EXPECT_EQ(killer->playerRange(), QStringLiteral("1–20 игроков"));

    QTest::mouseClick(button("homeTournamentsButton"), Qt::LeftButton);
    EXPECT_EQ(state().selectedSection(), DesktopSection::tournaments);
    // The click before has moved to the tournaments section, so home must be shown again before
    // its settings button can be clicked.
    select(DesktopSection::home);
    QTest::mouseClick(button("homeSettingsButton"), Qt::LeftButton);
    EXPECT_EQ(state().selectedSection(), DesktopSection::settings);
}

TEST_F(Home, EveryControlHasAnAccessibleName)
{
    seedClubEvening();
    QApplication::processEvents();
    // The search goes through the whole widget tree, so a button added later is checked too, and a
    // failure prints its object name.
    for (QAbstractButton* control : home().findChildren<QAbstractButton*>()) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
}

TEST_F(Home, TheModeGridTakesAsManyColumnsAsFit)
{
    app();
    QApplication::processEvents();
    auto* grid = home().findChild<QWidget*>(QStringLiteral("homeModeGrid"));
    ASSERT_NE(grid, nullptr);
    // 1240 wide, less the sidebar and the padding: five columns of at least 180.
    EXPECT_EQ(grid->findChild<HomeModeCard*>(QStringLiteral("homeModeCard_x01"))->width() >= 180, true);
    // The widths below are valid after the resize and its layout have run, hence the events
    // processed before they are read.
    app().window()->resize(960, 800);
    QApplication::processEvents();
    const int columns = AdaptiveGridColumns::count(grid->width());
    EXPECT_LT(columns, 5);
    const auto* x01 = grid->findChild<HomeModeCard*>(QStringLiteral("homeModeCard_x01"));
    const auto* cricket = grid->findChild<HomeModeCard*>(QStringLiteral("homeModeCard_cricket"));
    // Cricket follows X01 on the same row, so at least two columns remain, 12 pixels apart.
    EXPECT_EQ(cricket->x(), x01->x() + x01->width() + 12);
    EXPECT_GE(x01->width(), 180);
    // Nothing of the header is cut off at the narrowest window.
    auto* header = home().findChild<DartsCard*>(QStringLiteral("homeHeaderCard"));
    // The header's right edge is translated into the home screen's coordinates before it is
    // compared with that screen's width.
    EXPECT_LE(header->mapTo(&home(), QPoint(header->width(), 0)).x(), home().width());
    const QImage picture = app().window()->grab().toImage();
    EXPECT_TRUE(picture.save(QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("home-narrow-dark.png"))));
}

TEST_F(Home, WhileHiddenAStoreChangeOnlyMarksItStale)
{
    app();
    QApplication::processEvents();
    select(DesktopSection::history);
    // Read after leaving the section, so that a refresh caused by the switch itself is not
    // counted.
    const int before = home().refreshCount();
    const Date start = storetest::at("2026-02-01T18:00:00Z");
    for (std::uint8_t i = 0; i < 5; ++i) {
        store().upsertMatch(libraryMatch(static_cast<std::uint8_t>(20 + i), GameMode::x01, MatchStatus::finished,
                                         minutesAfter(start, i), test::testId(1)));
    }
    EXPECT_EQ(home().refreshCount(), before);
    EXPECT_TRUE(home().isStale());
    // Nor while a live match fills the window.
    select(DesktopSection::home);
    content().onContinueMatch(libraryMatch(30, GameMode::x01, MatchStatus::inProgress, start));
    // Home was shown again just before and has caught up with the five matches, so the count is
    // taken anew once the live match covers it.
    const int live = home().refreshCount();
    store().upsertMatch(libraryMatch(30, GameMode::x01, MatchStatus::inProgress, start));
    EXPECT_EQ(home().refreshCount(), live);
    content().onExit();
    QApplication::processEvents();
    // Leaving the live match brings home back, and the change it missed costs one refresh.
    EXPECT_EQ(home().refreshCount(), live + 1);
    EXPECT_FALSE(home().isStale());
    // Match 30 is stored but still in progress, so just the five finished ones count.
    EXPECT_EQ(textOf("homeMatchesValue"), QStringLiteral("5"));
}

TEST_F(Home, SavesPicturesInDarkAndLight)
{
    seedClubEvening();
    QApplication::processEvents();
    savePictures(QStringLiteral("home"));
    // Replaces the matches with an empty list, so the second set of pictures shows the screen
    // without recent rows or a continue card.
    store().setMatches({});
    QApplication::processEvents();
    savePictures(QStringLiteral("home-empty"));
}

} // namespace
} // namespace oxbeam::testing
