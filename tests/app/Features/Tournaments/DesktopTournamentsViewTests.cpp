/*
 * Drives the tournaments screen through its fields, buttons and cards, and checks the store, the
 * cards and the switch to the live match. Creating puts a tournament at the front of the store, a
 * card shows it, and Play stores a linked match and opens it. Results are written with
 * TournamentEngine::recordMatchCompletion, after which the cards are read again. Cards can be
 * replaced when data changes, so tests look them up afresh after an action, and settle lets
 * pending updates finish first.
 */
#include "TournamentsFixture.h"

#include "Features/Tournaments/TournamentRules.h"
#include "Models/RandomSource.h"

#include <QAccessible>
#include <QDir>
#include <QPointer>
#include <QScrollArea>

#include <algorithm>
#include <set>

namespace oxbeam::testing {
namespace {

using Area = ContentView::MainArea;

// The section is opened only after the base fixture is set up, so each test starts with the screen
// already visible.
class TournamentsScreen : public TournamentsFixture {
protected:
    void SetUp() override
    {
        TournamentsFixture::SetUp();
        showTournaments();
    }
};

TEST_F(TournamentsScreen, StartsAsClubCupKnockoutAndIsTheSectionScreen)
{
    EXPECT_EQ(content().currentSectionScreen(), &view());
    EXPECT_EQ(view().tournamentName(), "Club Cup");
    EXPECT_EQ(view().format(), TournamentFormat::singleElimination);
    // The count is asserted before the items are read, and the order matters because a later test
    // picks Round Robin by its index 1.
    ASSERT_EQ(view().formatPicker()->count(), 3);
    EXPECT_EQ(view().formatPicker()->itemText(0), "Single Elimination");
    EXPECT_EQ(view().formatPicker()->itemText(1), "Round Robin");
    EXPECT_EQ(view().formatPicker()->itemText(2), "Randomized Bracket");
    EXPECT_EQ(view().nameField()->placeholderText(), "Tournament Name");
    EXPECT_EQ(view().createButton()->text(), "+ Create");
    EXPECT_TRUE(view().cards().empty()) << "no text and no card for an empty list";
    for (QWidget* control : std::initializer_list<QWidget*>{view().nameField(), view().formatPicker(), view().createButton()}) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
}

TEST_F(TournamentsScreen, CreateTakesTheFirstEightPlayersShuffledAndKeepsTheFields)
{
    // Ten players are more than the eight a tournament takes, so the limit shows in the result.
    storePlayers(10);
    // The same screen with a known source of chance shows what the shuffle gives.
    SeededRandomSource random(7);
    SequentialUuidGenerator ids(500);
    FixedClock clock(Date{std::chrono::seconds(1'800'000'000)});
    // This second screen works on the same context, and so on the same store, but draws its time,
    // chance and ids from the fixed sources above.
    DesktopTournamentsView seeded(context(), nullptr, {&clock, &random, &ids});
    seeded.nameField()->setText("Spring Open");
    seeded.formatPicker()->setCurrentIndex(1);
    seeded.createTournament();

    ASSERT_EQ(store().tournaments().size(), 1u);
    const TournamentRecord& made = storedTournament();
    std::vector<PlayerProfile> firstEight(store().players().begin(), store().players().begin() + 8);
    // The first source and generator have already been used up to some point by the screen, so
    // fresh ones with the same seed 7 and start 500 are needed to replay the same draws.
    SeededRandomSource sameRandom(7);
    SequentialUuidGenerator sameIds(500);
    const TournamentRecord expected = TournamentEngine::createTournament(
        "Spring Open", TournamentFormat::roundRobin, TournamentSeedingMode::random, defaultTournamentRules(),
        firstEight, clock, sameRandom, sameIds);
    EXPECT_EQ(made, expected);
    EXPECT_EQ(made.createdAt, clock.now());
    // Sets leave the order out, so this checks only that the right eight players take part.
    std::set<Uuid> seededIds(made.participantIds.begin(), made.participantIds.end());
    std::set<Uuid> firstIds;
    for (const PlayerProfile& p : firstEight) firstIds.insert(p.id);
    EXPECT_EQ(seededIds, firstIds);
    std::vector<Uuid> storeOrder(firstIds.begin(), firstIds.end());
    // This holds for seed 7. A shuffle of eight can by chance return the original order, 1 case in
    // 8! = 40320, so check it again if the seed or the shuffle changes.
    EXPECT_NE(made.participantIds, storeOrder) << "shuffled";
    EXPECT_EQ(seeded.tournamentName(), "Spring Open");
    EXPECT_EQ(seeded.format(), TournamentFormat::roundRobin);

    // The rules of every tournament made here.
    const GameRules rules = made.rules;
    EXPECT_EQ(rules.gameMode, GameMode::x01);
    EXPECT_EQ(rules.x01StartingScore, 501);
    EXPECT_EQ(rules.x01InRule, X01InRule::straightIn);
    EXPECT_EQ(rules.x01OutRule, X01OutRule::doubleOut);
    EXPECT_EQ(rules.x01LegsToWin, 1);
    EXPECT_EQ(rules.x01SetsToWin, 1);
}

TEST_F(TournamentsScreen, NamesAreKeptAsTypedOrBecomeTournamentWhenBlank)
{
    storePlayers(3);
    struct Case {
        QString typed;
        std::string stored;
    };
    // Only a name made up wholly of blanks is replaced. Otherwise the text is stored as typed, so
    // the spaces around Cup stay.
    const Case cases[] = {
        {"   ", "Tournament"},
        {"\t\n ", "Tournament"},
        {"", "Tournament"},
        {" Cup ", " Cup "},
        {QString::fromUtf8("Кубок 🎯"), "Кубок 🎯"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        create(TournamentFormat::singleElimination, c.typed);
        EXPECT_EQ(storedTournament().name, c.stored) << "the newest is at the front";
        EXPECT_EQ(view().tournamentName(), c.typed) << "the field keeps its text";
    }
    // One card per case, even for the three that end up with the same name, so equal names do not
    // merge.
    ASSERT_EQ(view().cards().size(), std::size(cases));
    // Cards run from newest to oldest: the last case is in front and the first case at the back.
    EXPECT_EQ(view().cards().front()->nameLabel()->text(), QString::fromUtf8("Кубок 🎯"));
    EXPECT_EQ(view().cards().back()->nameLabel()->text(), "Tournament");
}

TEST_F(TournamentsScreen, FewerThanTwoPlayersCreateNothing)
{
    // Both counts lie below the minimum of two; the loop covers an empty store as well as a single
    // player.
    for (int count : {0, 1}) {
        storePlayers(count);
        const QString file = QString::fromStdString(*store().storeFilePath());
        // Storing the players may still be writing in the background. Without this wait the bytes
        // read next could be older than that write, and the comparison below would fail for the
        // wrong reason.
        store().waitForWrites();
        const QByteArray before = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        click(view().createButton());
        EXPECT_TRUE(store().tournaments().empty());
        EXPECT_TRUE(view().cards().empty());
        // A save caused by the click would also finish late, so this wait is what gives the
        // unchanged file its meaning.
        store().waitForWrites();
        QFile after(file);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), before) << "nothing saved";
    }
    // Two players is the smallest number that works, which shows the button itself was not the
    // obstacle above.
    storePlayers(2);
    click(view().createButton());
    EXPECT_EQ(store().tournaments().size(), 1u);
}

TEST_F(TournamentsScreen, CardsShowHeaderTableAndRoundsByFormat)
{
    storePlayers(3);
    create(TournamentFormat::roundRobin, "League");
    create(TournamentFormat::singleElimination, "Knockout");
    create(TournamentFormat::randomizedBracket, "Lucky");
    ASSERT_EQ(view().cards().size(), 3u);
    // The newest tournament comes first, so the cards stand in the reverse of the order of
    // creation.
    DesktopTournamentCardView* lucky = view().cards()[0];
    DesktopTournamentCardView* knockout = view().cards()[1];
    DesktopTournamentCardView* league = view().cards()[2];

    // All formats come to three matches, by different routes: a round robin of three has 3 × 2 / 2
    // = 3 pairings, while a knockout has a bye, one real match and a final.
    EXPECT_EQ(lucky->summaryLabel()->text(), "randomizedBracket • 3 players • 3 matches");
    EXPECT_EQ(knockout->summaryLabel()->text(), "singleElimination • 3 players • 3 matches");
    EXPECT_EQ(league->summaryLabel()->text(), "roundRobin • 3 players • 3 matches");
    // Only the round robin has a standings table; it starts with every figure at zero.
    EXPECT_TRUE(lucky->standingNames().empty());
    EXPECT_TRUE(knockout->standingNames().empty());
    ASSERT_EQ(league->standingNames().size(), 3u);
    for (QLabel* figures : league->standingFigures()) EXPECT_EQ(figures->text(), "P:0  W:0  L:0  Pts:0");
    EXPECT_EQ(knockout->winnerBadge(), nullptr);

    // Knockout of three: round 1 holds the bye and one match, round 2 the final.
    const TournamentRecord& record = knockout->tournament();
    ASSERT_NE(knockout->roundHeading(1), nullptr);
    EXPECT_EQ(knockout->roundHeading(1)->text(), "Round 1");
    EXPECT_EQ(knockout->roundHeading(2)->text(), "Round 2");
    // The branches below sort the pairings by state and not by position, so the test does not
    // depend on which place in the list holds the bye.
    int byes = 0;
    for (const TournamentMatchRecord& pairing : record.matches) {
        SCOPED_TRACE(pairing.roundIndex);
        if (pairing.isBye) {
            ++byes;
            ASSERT_NE(knockout->byeBadge(pairing.id), nullptr);
            EXPECT_EQ(knockout->byeBadge(pairing.id)->text(), "BYE");
            EXPECT_EQ(knockout->playButton(pairing.id), nullptr) << "a bye is never played";
            // A bye is decided from the start, so its winner is shown before anything has been
            // played.
            ASSERT_NE(knockout->pairingWinner(pairing.id), nullptr);
            EXPECT_EQ(knockout->pairingWinner(pairing.id)->text(), QString::fromUtf8("✓ ") + knockout->nameFor(pairing.winnerId));
            EXPECT_TRUE(knockout->pairingLabel(pairing.id)->text().endsWith(" vs TBD"));
        } else if (pairing.roundIndex == 1) {
            // Outside the bye, round 1 has both players known and can be started straight away.
            ASSERT_NE(knockout->playButton(pairing.id), nullptr);
            EXPECT_EQ(knockout->playButton(pairing.id)->text(), "Play");
            EXPECT_FALSE(knockout->playButton(pairing.id)->accessibleName().isEmpty());
        } else {
            // The final waits for round 1's match: one name known from the bye, one TBD.
            EXPECT_EQ(knockout->playButton(pairing.id), nullptr);
            EXPECT_TRUE(knockout->pairingLabel(pairing.id)->text().contains("TBD"));
        }
    }
    EXPECT_EQ(byes, 1);
    EXPECT_FALSE(knockout->deleteButton()->accessibleName().isEmpty());
}

TEST_F(TournamentsScreen, UnknownPlayersShowAsPlayerAndCannotStartAMatch)
{
    storePlayers(4);
    create(TournamentFormat::roundRobin);
    // The players leave the store; the tournament keeps their ids.
    std::vector<PlayerProfile> remaining(store().players().begin(), store().players().begin() + 1);
    // One of four players remains, so whichever pairing is picked below has at least one unknown
    // player.
    store().setPlayers(remaining);
    settle();
    DesktopTournamentCardView* card = view().cards().front();
    // The card must be fetched after settle, since the change of players replaces it and an
    // earlier pointer would dangle.
    EXPECT_EQ(card->players(), store().players()) << "the card was made anew for the new players";
    const TournamentRecord tournament = storedTournament();
    const TournamentMatchRecord pairing = *readyPairing(tournament);
    const QString text = card->pairingLabel(pairing.id)->text();
    EXPECT_TRUE(text.contains("Player")) << text.toStdString();
    // Taking the count before the click lets the test prove that a refused start stores no match.
    const std::size_t matches = store().matches().size();
    click(card->playButton(pairing.id));
    EXPECT_EQ(store().matches().size(), matches);
    EXPECT_EQ(content().mainArea(), Area::sections);
}

TEST_F(TournamentsScreen, DeleteRemovesItsOwnCardAtOnceAndKeepsTheMatches)
{
    storePlayers(3);
    create(TournamentFormat::roundRobin, "First");
    create(TournamentFormat::singleElimination, "Second");
    // The second tournament went in at the front, so the first one is now at index 1.
    const TournamentRecord first = storedTournament(1);
    // A match of the first tournament in the history.
    const TournamentMatchRecord pairing = *readyPairing(first);
    // Playing and leaving puts one linked match in the history, which gives the final check
    // something to lose.
    click(cardOf(first.id)->playButton(pairing.id));
    content().onExit();
    settle();
    ASSERT_EQ(store().matches().size(), 1u);

    // QPointer turns null when its object is destroyed. A raw pointer could not tell a deleted
    // card from a live one, and the test needs exactly that for both cards.
    QPointer<DesktopTournamentCardView> doomed = cardOf(first.id);
    QPointer<DesktopTournamentCardView> kept = cardOf(storedTournament(0).id);
    click(doomed->deleteButton());
    EXPECT_TRUE(doomed.isNull()) << "gone once the click was handled";
    EXPECT_FALSE(kept.isNull()) << "the other card is not made anew";
    ASSERT_EQ(store().tournaments().size(), 1u);
    EXPECT_EQ(storedTournament().name, "Second");
    ASSERT_EQ(view().cards().size(), 1u);
    EXPECT_EQ(store().matches().size(), 1u) << "its matches stay in the history";
}

TEST_F(TournamentsScreen, PlayStoresANewLinkedMatchEveryTimeAndMakesItLive)
{
    storePlayers(3);
    create(TournamentFormat::roundRobin);
    // A copy is needed here: it is compared with the stored tournament at the end, and a reference
    // would follow any change and make that check empty.
    const TournamentRecord tournament = storedTournament();
    const TournamentMatchRecord pairing = *readyPairing(tournament);

    std::vector<Uuid> played;
    for (int press = 0; press < 2; ++press) {
        // The card is looked up on each press, because the previous round trip may have replaced
        // it.
        click(cardOf(tournament.id)->playButton(pairing.id));
        ASSERT_EQ(content().mainArea(), Area::liveMatch);
        const auto& live = content().activeGameplayMatch();
        ASSERT_TRUE(live.has_value());
        // New matches go to the front of the store, so front() is the one just started.
        EXPECT_EQ(store().matches().front(), *live) << "stored before it is shown";
        EXPECT_EQ(live->tournamentId, tournament.id);
        EXPECT_EQ(live->tournamentMatchId, pairing.id);
        EXPECT_EQ(live->rules, tournament.rules);
        // The pairing's order is kept: its player 1 comes first in the match.
        EXPECT_EQ(live->orderedPlayerIds, (std::vector<Uuid>{*pairing.player1Id, *pairing.player2Id}));
        // The id is copied out before leaving, since live refers to the content's own match and is
        // not to be used after onExit.
        played.push_back(live->id);
        // Left unfinished.
        content().onExit();
        settle();
    }
    EXPECT_NE(played[0], played[1]);
    EXPECT_EQ(store().matches().size(), 2u) << "two unfinished matches for one pairing";
    EXPECT_EQ(storedTournament(), tournament) << "Play never changes the tournament";
}

// Results as the live screen records them when a tournament match finishes.
class TournamentsPlayed : public TournamentsScreen {
protected:
    // Plays the pairing through its Play button and records player 1 (or 2) as its winner.
    Uuid playAndRecord(const Uuid& tournamentId, const TournamentMatchRecord& pairing, bool firstWins = true)
    {
        // Leaves the live match without finishing it and writes the result straight to the store,
        // so no darts need to be thrown. The pairing must be ready, with both players known, as
        // its ids are dereferenced.
        click(cardOf(tournamentId)->playButton(pairing.id));
        EXPECT_EQ(content().mainArea(), Area::liveMatch);
        // A copy, because its id is still needed while the store changes.
        const MatchStateSnapshot match = *content().activeGameplayMatch();
        const Uuid winner = firstWins ? *pairing.player1Id : *pairing.player2Id;
        for (const TournamentRecord& stored : store().tournaments()) {
            if (stored.id == tournamentId) {
                store().upsertTournament(TournamentEngine::recordMatchCompletion(stored, pairing.id, winner, match.id));
                // The loop has to end here: upsertTournament changes the list being walked, so
                // going on could use an invalid iterator.
                break;
            }
        }
        // Leaving comes after the result is stored, so the cards already hold it when the sections
        // return.
        content().onExit();
        settle();
        return winner;
    }
};

TEST_F(TournamentsPlayed, KnockoutOfThreeFollowsItsResultsToTheWinner)
{
    storePlayers(3);
    create(TournamentFormat::singleElimination);
    const Uuid id = storedTournament().id;

    // With three players this is the only pairing that can be played: the bye is already decided
    // and the final still lacks a name.
    const TournamentMatchRecord semi = *readyPairing(storedTournament());
    const Uuid semiWinner = playAndRecord(id, semi);
    DesktopTournamentCardView* card = cardOf(id);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->playButton(semi.id), nullptr);
    EXPECT_EQ(card->pairingWinner(semi.id)->text(), QString::fromUtf8("✓ ") + card->nameFor(semiWinner));
    EXPECT_EQ(card->winnerBadge(), nullptr);

    // The recorded result has filled the open place, so the final has become ready.
    const TournamentMatchRecord final = *readyPairing(storedTournament());
    EXPECT_EQ(final.roundIndex, 2);
    ASSERT_NE(card->playButton(final.id), nullptr);
    // Passing false makes player 2 win, so both sides of playAndRecord are covered within one
    // knockout.
    const Uuid champion = playAndRecord(id, final, false);
    // Playing the final may have replaced the card, so the pointer from before is not used again.
    card = cardOf(id);
    EXPECT_EQ(storedTournament().winnerId, champion);
    ASSERT_NE(card->winnerBadge(), nullptr);
    EXPECT_EQ(card->winnerBadge()->text(), "Winner: " + card->nameFor(champion));
    EXPECT_TRUE(card->winnerBadge()->hasIcon()) << "with its crown";
    EXPECT_FALSE(readyPairing(storedTournament()).has_value());
    for (const TournamentMatchRecord& pairing : storedTournament().matches) EXPECT_EQ(card->playButton(pairing.id), nullptr);
}

TEST_F(TournamentsPlayed, RoundRobinOfThreeFillsItsTableToTheWinner)
{
    storePlayers(3);
    create(TournamentFormat::roundRobin);
    const Uuid id = storedTournament().id;
    int played = 0;
    // The tournament is read again on each pass, since each recorded result changes which pairing
    // is ready. The loop ends when none is left.
    while (const auto pairing = readyPairing(storedTournament())) {
        // The winner alternates: player 1 wins pairings 0 and 2, player 2 wins pairing 1.
        playAndRecord(id, *pairing, played % 2 == 0);
        ++played;
        // Stops the test if a recorded pairing stayed ready, which would otherwise loop forever.
        ASSERT_LE(played, 3);
    }
    EXPECT_EQ(played, 3);
    DesktopTournamentCardView* card = cardOf(id);
    const std::vector<TournamentStanding> standings = TournamentEngine::computeStandings(storedTournament());
    ASSERT_EQ(card->standingNames().size(), standings.size());
    // Rows are compared by position, so the table has to keep the order that computeStandings
    // gives.
    for (std::size_t i = 0; i < standings.size(); ++i) {
        EXPECT_EQ(card->standingNames()[i]->text(), card->nameFor(standings[i].playerId));
        // P is fixed at 2 because each of three players meets the other two once.
        EXPECT_EQ(card->standingFigures()[i]->text(),
                  QStringLiteral("P:2  W:%1  L:%2  Pts:%3")
                      .arg(standings[i].wins)
                      .arg(standings[i].losses)
                      .arg(standings[i].points));
    }
    ASSERT_TRUE(storedTournament().winnerId.has_value());
    EXPECT_EQ(storedTournament().winnerId, standings.front().playerId);
    EXPECT_EQ(card->winnerBadge()->text(), "Winner: " + card->nameFor(standings.front().playerId));
}

TEST_F(TournamentsScreen, LeavingTheScreenStartsItsFieldsAfresh)
{
    storePlayers(3);
    view().nameField()->setText("Spring Open");
    // The entry is found by its stored enum value, so the test does not depend on the order of the
    // picker.
    view().formatPicker()->setCurrentIndex(view().formatPicker()->findData(static_cast<int>(TournamentFormat::roundRobin)));

    state().setSelectedSection(DesktopSection::home);
    settle();
    // Both fields were changed above, so seeing the defaults again proves that leaving dropped the
    // edits.
    showTournaments();
    EXPECT_EQ(view().tournamentName(), "Club Cup");
    EXPECT_EQ(view().format(), TournamentFormat::singleElimination);

    // Back from a match started here, too.
    create(TournamentFormat::roundRobin, "Spring Open");
    // The live match takes the place of the sections, and coming back from it must reset the
    // fields just as a change of section does.
    click(cardOf(storedTournament().id)->playButton(readyPairing(storedTournament())->id));
    ASSERT_EQ(content().mainArea(), Area::liveMatch);
    content().onExit();
    settle();
    ASSERT_EQ(content().mainArea(), Area::sections);
    EXPECT_EQ(view().tournamentName(), "Club Cup");
    EXPECT_EQ(view().format(), TournamentFormat::singleElimination);
}

TEST_F(TournamentsScreen, HiddenScreenCatchesUpWhenShownAgain)
{
    storePlayers(3);
    state().setSelectedSection(DesktopSection::home);
    settle();
    // The tournament is built without the screen and stored while another section is shown, so the
    // screen has to pick it up by itself on return.
    const TournamentRecord made = TournamentEngine::createTournament(
        "Made elsewhere", TournamentFormat::roundRobin, TournamentSeedingMode::manual, defaultTournamentRules(),
        store().players());
    store().upsertTournament(made);
    showTournaments();
    ASSERT_EQ(view().cards().size(), 1u);
    EXPECT_EQ(view().cards().front()->nameLabel()->text(), "Made elsewhere");
}

TEST_F(TournamentsScreen, SavesPicturesInBothThemes)
{
    std::vector<PlayerProfile> players{testPlayer(1, "Anna"), testPlayer(2, "Boris"), testPlayer(3, "Chen"),
                                       testPlayer(4, "Bot (~55)", true)};
    store().setPlayers(players);
    store().saveAll();
    create(TournamentFormat::singleElimination, "Friday Knockout");
    create(TournamentFormat::roundRobin, "Club League");
    // Some results, so the pictures show the table, check marks and a winner badge.
    TournamentRecord league = storedTournament(0);
    // Two results out of 4 × 3 / 2 = 6 pairings leave the league unfinished, so its card shows a
    // partly filled table.
    for (int i = 0; i < 2; ++i) {
        const TournamentMatchRecord pairing = *readyPairing(league);
        // No match was played, so std::nullopt stands in place of a match id. The new record is
        // assigned back, because the next pairing depends on it.
        league = TournamentEngine::recordMatchCompletion(league, pairing.id, *pairing.player1Id, std::nullopt);
    }
    store().upsertTournament(league);
    // Index 1 relies on the update above leaving the league in its place at the front.
    TournamentRecord knockout = storedTournament(1);
    // Four players need two first-round matches and a final, so the loop records three results and
    // ends with a winner.
    while (const auto pairing = readyPairing(knockout)) {
        knockout = TournamentEngine::recordMatchCompletion(knockout, pairing->id, *pairing->player2Id, std::nullopt);
    }
    store().upsertTournament(knockout);

    for (const auto& [theme, name] : {std::pair{AppThemePreference::dark, "dark"}, std::pair{AppThemePreference::light, "light"}}) {
        // The theme must be applied and the updates finished before the grab, or the picture could
        // still show the previous colours.
        setTheme(theme);
        settle();
        const QImage picture = app().window()->grab().toImage();
        const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR))
                                 .filePath(QStringLiteral("tournaments-%1.png").arg(QLatin1String(name)));
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const AppPalette expected = theme == AppThemePreference::dark ? AppPalette::dark() : AppPalette::light();
        // The saved picture shows the whole window, but the colour check grabs the screen alone,
        // so that pixel 5, 5 falls in its own corner, clear of the cards.
        const QImage screen = view().grab().toImage();
        EXPECT_EQ(QColor(screen.pixel(5, 5)), expected.primaryBackground) << name;
        EXPECT_NE(view().cards().at(1)->winnerBadge(), nullptr) << "the knockout has its winner";
    }
}

} // namespace
} // namespace oxbeam::testing
