/*
 * Drives the tournaments section of the running application for the tests built on it. A test
 * stores players, fills in the form to create a tournament, then finds its card or reads the
 * stored record back. Clicks go through real buttons and are followed by settle(), so pending
 * deletions and events are handled before the next lookup.
 */
#pragma once

#include "app/App/ShellFixture.h"

#include "DesignSystem/AppPalette.h"
#include "Domain/TournamentEngine.h"
#include "DesignSystem/CapsuleBadge.h"
#include "Features/Tournaments/DesktopTournamentCardView.h"
#include "Features/Tournaments/DesktopTournamentsView.h"
#include "Repositories/DesktopDataStore.h"
#include "core/Models/TestRecords.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

namespace oxbeam::testing {

inline PlayerProfile testPlayer(std::uint8_t id, std::string name, bool bot = false)
{
    return PlayerProfile{test::testId(id), std::move(name), "#35C681", std::nullopt, bot, BotDifficulty::club, Date{}};
}

// The started application on its tournaments section, with helpers to reach the cards.
class TournamentsFixture : public ShellFixture {
protected:
    DesktopDataStore& store() { return *app().store(); }

    DesktopTournamentsView& view()
    {
        // The cast gives null when the section's screen is missing or of another type. ASSERT_NE
        // can't be used here, as it needs a function returning void.
        auto* screen = qobject_cast<DesktopTournamentsView*>(content().sectionScreen(DesktopSection::tournaments));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    void showTournaments()
    {
        state().setSelectedSection(DesktopSection::tournaments);
        settle();
    }

    // Players "P1" ... "Pn" with ids 1 ... n, in that order.
    void storePlayers(int count)
    {
        std::vector<PlayerProfile> players;
        // append, not "P" + text: g++ 12 warns falsely (-Wrestrict) on that at -O2 and above
        for (int i = 1; i <= count; ++i) {
            // The id is a single byte, so the count must not pass 255 for the ids to run as
            // described.
            players.push_back(testPlayer(static_cast<std::uint8_t>(i), std::string("P").append(std::to_string(i))));
        }
        store().setPlayers(players);
        store().saveAll();
    }

    static void settle()
    {
        // processEvents() alone may leave objects passed to deleteLater() alive, so their deletion
        // is forced first. Otherwise a lookup could still find a widget that is on its way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    static void click(QAbstractButton* button)
    {
        // A failed assertion leaves only this helper; the calling test goes on unless it checks
        // for fatal failures.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    void create(TournamentFormat format, const QString& name = QStringLiteral("Club Cup"))
    {
        view().nameField()->setText(name);
        // The picker is searched by the format's integer value, not its label, so the wording and
        // order of the items don't matter. An absent format gives index -1, which clears the
        // selection.
        view().formatPicker()->setCurrentIndex(view().formatPicker()->findData(static_cast<int>(format)));
        click(view().createButton());
    }

    // Returns null when no card shows the tournament. Look the card up again after playing a match
    // instead of keeping an old pointer.
    DesktopTournamentCardView* cardOf(const Uuid& tournamentId)
    {
        for (DesktopTournamentCardView* card : view().cards()) {
            if (card->tournament().id == tournamentId) return card;
        }
        return nullptr;
    }

    const TournamentRecord& storedTournament(std::size_t index = 0) { return store().tournaments().at(index); }

    // The first pairing of the tournament that offers Play.
    std::optional<TournamentMatchRecord> readyPairing(const TournamentRecord& tournament)
    {
        // The result is a copy, so it keeps its values when the stored tournament changes. An
        // empty result means nothing can be played at present, which lets a test loop until the
        // tournament is finished.
        for (const TournamentMatchRecord& pairing : tournament.matches) {
            if (pairing.isReadyToPlay()) return pairing;
        }
        return std::nullopt;
    }
};

} // namespace oxbeam::testing
