#include "TournamentsFixture.h"

#include "Features/LiveMatch/DesktopLiveGameplayView.h"
#include "Features/LiveMatch/LiveInputColumn.h"
#include "DesignSystem/SegmentedPicker.h"
#include "Features/LiveMatch/NumberGrid.h"

#include <algorithm>

namespace oxbeam::testing {
namespace {

using Area = ContentView::MainArea;

// Tournaments played as the organiser plays them: Play on the card, quick scores typed on the
// live screen, the finished match recorded by the live screen, back to the card.
class TournamentsThroughLive : public TournamentsFixture {
protected:
    void SetUp() override
    {
        TournamentsFixture::SetUp();
        showTournaments();
    }

    DesktopLiveGameplayView* live() { return qobject_cast<DesktopLiveGameplayView*>(content().liveScreen()); }

    // The number grid, with the typed-total field below it.
    LiveInputColumn* gridInput()
    {
        EXPECT_NE(live(), nullptr);
        LiveInputColumn* input = live()->inputColumn();
        if (!input->quickScoreField()->isVisible()) click(live()->inputToggleButton());
        return input;
    }

    void typeQuickScore(std::int64_t total)
    {
        ASSERT_NE(live(), nullptr);
        QLineEdit* field = gridInput()->quickScoreField();
        ASSERT_TRUE(field->isVisible());
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, QString::number(total));
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }

    // One dart from the grid: multiplier segment 0, 1, 2 for single, double, treble.
    void throwInGrid(int multiplier, std::int64_t sector)
    {
        ASSERT_NE(live(), nullptr);
        LiveInputColumn* input = gridInput();
        click(input->multiplierPicker()->segment(multiplier));
        click(input->numberGrid()->button(sector));
    }

    // Plays the pairing through its Play button: the winner scores 180 twice as typed totals
    // and checks out the last 141 dart by dart (T20 T19 D12: a double-out finish is never a
    // typed total), the other types 0 each visit. Returns the winner.
    Uuid play(const Uuid& tournamentId, const TournamentMatchRecord& pairing, bool firstWins)
    {
        click(cardOf(tournamentId)->playButton(pairing.id));
        EXPECT_EQ(content().mainArea(), Area::liveMatch);
        const Uuid winner = firstWins ? *pairing.player1Id : *pairing.player2Id;
        int winnerVisits = 0;
        for (int turn = 0; turn < 10 && content().mainArea() == Area::liveMatch; ++turn) {
            if (live()->state().currentPlayerId != winner) {
                typeQuickScore(0);
            } else if (++winnerVisits < 3) {
                typeQuickScore(180);
            } else {
                throwInGrid(2, 20);
                throwInGrid(2, 19);
                throwInGrid(1, 12);
            }
        }
        EXPECT_EQ(content().mainArea(), Area::results) << "the match was played to its end";
        EXPECT_EQ(winnerVisits, 3);
        const auto& result = content().completedResultMatch();
        EXPECT_TRUE(result.has_value());
        if (result) {
            EXPECT_EQ(result->winnerId, winner);
            EXPECT_EQ(result->tournamentMatchId, pairing.id);
        }
        content().onReturnHome();
        showTournaments();
        return winner;
    }
};

TEST_F(TournamentsThroughLive, KnockoutOfThreeWithOneByeIsPlayedToItsWinner)
{
    storePlayers(3);
    create(TournamentFormat::singleElimination);
    const Uuid id = storedTournament().id;
    const TournamentRecord start = storedTournament();
    ASSERT_EQ(std::count_if(start.matches.begin(), start.matches.end(), [](const auto& m) { return m.isBye; }), 1);

    const TournamentMatchRecord semi = *readyPairing(storedTournament());
    const Uuid semiWinner = play(id, semi, true);
    DesktopTournamentCardView* card = cardOf(id);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->pairingWinner(semi.id)->text(), QString::fromUtf8("✓ ") + card->nameFor(semiWinner));
    EXPECT_EQ(card->playButton(semi.id), nullptr);
    for (const TournamentMatchRecord& pairing : storedTournament().matches) {
        if (pairing.id == semi.id) {
            EXPECT_EQ(pairing.linkedMatchId, store().matches().front().id);
        }
    }

    const TournamentMatchRecord final = *readyPairing(storedTournament());
    EXPECT_EQ(final.roundIndex, 2);
    const Uuid champion = play(id, final, false);
    card = cardOf(id);
    EXPECT_EQ(storedTournament().winnerId, champion);
    ASSERT_NE(card->winnerBadge(), nullptr);
    EXPECT_EQ(card->winnerBadge()->text(), "Winner: " + card->nameFor(champion));
    EXPECT_FALSE(readyPairing(storedTournament()).has_value());
    EXPECT_EQ(store().matches().size(), 2u);
}

TEST_F(TournamentsThroughLive, RoundRobinOfThreeIsPlayedToItsWinner)
{
    storePlayers(3);
    create(TournamentFormat::roundRobin);
    const Uuid id = storedTournament().id;
    int played = 0;
    // The first seed wins both of its matches; the other match goes to its second player.
    const Uuid favourite = storedTournament().participantIds.front();
    while (const auto pairing = readyPairing(storedTournament())) {
        const bool firstWins = pairing->player1Id == favourite || pairing->player2Id != favourite;
        play(id, *pairing, firstWins);
        ASSERT_LE(++played, 3);
    }
    EXPECT_EQ(played, 3);
    EXPECT_EQ(storedTournament().winnerId, favourite);
    DesktopTournamentCardView* card = cardOf(id);
    ASSERT_EQ(card->standingNames().size(), 3u);
    EXPECT_EQ(card->standingNames().front()->text(), card->nameFor(favourite));
    EXPECT_EQ(card->standingFigures().front()->text(), "P:2  W:2  L:0  Pts:4");
    ASSERT_NE(card->winnerBadge(), nullptr);
    EXPECT_EQ(card->winnerBadge()->text(), "Winner: " + card->nameFor(favourite));
    EXPECT_EQ(store().matches().size(), 3u);
}

} // namespace
} // namespace oxbeam::testing
