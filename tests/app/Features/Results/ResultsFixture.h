/*
 * Gives results tests a running application with three stored players, a builder for finished
 * matches and lookups into the result screen on show. SetUp fills the store and fixes the
 * language, so texts start out in English. finishedMatch only builds a snapshot: a test opens it
 * through content() and stores it itself if it needs it stored.
 */
#pragma once

#include "app/App/ShellFixture.h"

#include "Features/Results/DesktopMatchResultsView.h"
#include "Repositories/DesktopDataStore.h"
#include "core/Models/TestRecords.h"

#include <QLabel>
#include <QPushButton>

#include <chrono>
#include <string>
#include <vector>

namespace oxbeam::testing {

// Finished matches to show, on the started application's store.
class ResultsFixture : public ShellFixture {
public:
    DesktopDataStore& store() { return *app().store(); }

    // Anna (id 1), Ben (id 2) and Cleo (id 3) stored; the match is theirs, in the order 2, 3, 1.
    void SetUp() override
    {
        // Has to come first: the store and the language below are reached through the application.
        ShellFixture::SetUp();
        store().setPlayers({player(1, "Anna"), player(2, "Ben"), player(3, "Cleo")});
        setLanguage(AppLanguageCode::en);
    }

    // The colour ends in 10 + id, so id 1 gives "#112211", the same colour that finishedMatch
    // records for that player.
    static PlayerProfile player(std::uint8_t id, std::string name)
    {
        return PlayerProfile{.id = test::testId(id),
                             .displayName = std::move(name),
                             .colorHex = "#1122" + std::to_string(10 + id) + "",
                             .avatarInitials = std::nullopt,
                             .isBot = false,
                             .botDifficulty = BotDifficulty::club,
                             .createdAt = Date{std::chrono::seconds{1'600'000'000}}};
    }

    // A finished match won by `winner` (none: a shared win) after `turns` visits.
    static MatchStateSnapshot finishedMatch(std::optional<std::uint8_t> winner, std::int64_t turns = 12,
                                            GameMode mode = GameMode::x01)
    {
        MatchStateSnapshot match =
            test::testSnapshot({test::testId(2), test::testId(3), test::testId(1)}, test::testRules(mode));
        match.id = test::testId(90);
        const char* names[] = {"", "Anna", "Ben", "Cleo"};
        for (auto& [id, participant] : match.participants) {
            // The last byte of the id picks the name, and the empty entry at 0 lines ids 1 to 3 up
            // with theirs. The array has no name beyond id 3.
            participant.displayName = names[id.bytes[15]];
            participant.colorHex = "#1122" + std::to_string(10 + id.bytes[15]);
        }
        match.status = MatchStatus::finished;
        match.totalCompletedTurns = turns;
        // A sole winner stands in winnerId and in coWinnerIds; a shared win leaves winnerId unset
        // and lists Ben and Cleo.
        if (winner) {
            match.winnerId = test::testId(*winner);
            match.coWinnerIds = {test::testId(*winner)};
        } else {
            match.coWinnerIds = {test::testId(2), test::testId(3)};
        }
        match.finishedAt = match.startedAt + std::chrono::minutes(20);
        return match;
    }

    // Null if the results screen is absent or of another type. EXPECT_NE reports that but does not
    // return, as ASSERT macros work only in void functions.
    DesktopMatchResultsView* shownResults()
    {
        auto* view = qobject_cast<DesktopMatchResultsView*>(content().resultsScreen());
        EXPECT_NE(view, nullptr);
        return view;
    }

    // Searches the current screen by object name on each call, so it follows a replaced screen. An
    // unknown name gives an empty text.
    QString text(const char* label)
    {
        auto* widget = shownResults()->findChild<QLabel*>(QString::fromLatin1(label));
        return widget ? widget->text() : QString();
    }

    QPushButton* button(const char* name) { return shownResults()->findChild<QPushButton*>(QString::fromLatin1(name)); }
};

} // namespace oxbeam::testing
