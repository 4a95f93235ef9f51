/*
 * Checks that the history model turns each new list of matches into the smallest fitting row
 * signals. A list goes in through sync(), which compares it with the rows already held, and signal
 * spies count what the model reports. The first test adds and removes matches, the second changes
 * a match and then the language while the set of rows stays the same.
 */
#include "Features/History/MatchHistoryModel.h"

#include "app/Features/LibraryTestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace oxbeam::testing {
namespace {

// Builds matches whose mode follows from the id, odd for cricket and even for X01, all with one
// start time. The same id thus gives the same row content in each call, and a repeated sync has no
// reason to report a changed row.
std::vector<MatchStateSnapshot> matchesWithIds(std::initializer_list<std::uint8_t> ids)
{
    std::vector<MatchStateSnapshot> matches;
    for (std::uint8_t id : ids) {
        matches.push_back(libraryMatch(id, id % 2 ? GameMode::cricket : GameMode::x01, MatchStatus::finished,
                                       storetest::at("2026-01-01T18:00:00Z")));
    }
    return matches;
}

std::vector<Uuid> rowIds(const MatchHistoryModel& model)
{
    std::vector<Uuid> ids;
    for (const auto& row : model.rows()) ids.push_back(row.id);
    return ids;
}

// Counts the model's signals from its construction on, so it is made after the first sync to leave
// the initial insertion out.
struct Spies {
    explicit Spies(MatchHistoryModel& model)
        : removed(&model, &QAbstractItemModel::rowsRemoved), inserted(&model, &QAbstractItemModel::rowsInserted),
          changed(&model, &QAbstractItemModel::dataChanged), reset(&model, &QAbstractItemModel::modelReset)
    {
    }
    QSignalSpy removed;
    QSignalSpy inserted;
    QSignalSpy changed;
    QSignalSpy reset;
};

TEST(MatchHistoryModel, ReportsOnlyTheRowsThatChanged)
{
    MatchHistoryModel model;
    // Watches the model's signals and checks that they fit its rows and indexes; in this mode a
    // breach ends the test program.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.sync(matchesWithIds({1, 2, 3, 4, 5}), AppLanguageCode::en);
    ASSERT_EQ(model.rowCount(), 5);

    struct Case {
        const char* what;
        std::initializer_list<std::uint8_t> next;
        int removed;
        int inserted;
        int firstRow;
        int lastRow;
    };
    // The cases run in order on one model, each starting from the list the one before left. From 1
    // 2 3 4 5 to 1 2 4 5 removes id 3 at row 2; appending 7 and 8 to three rows inserts rows 3 to
    // 4 with a single signal.
    const Case cases[] = {
        {"delete from the middle", {1, 2, 4, 5}, 1, 0, 2, 2},
        {"delete the first", {2, 4, 5}, 1, 0, 0, 0},
        {"delete the last", {2, 4}, 1, 0, 2, 2},
        {"a new match at the front", {9, 2, 4}, 0, 1, 0, 0},
        {"an import of two at the end", {9, 2, 4, 7, 8}, 0, 1, 3, 4},
        {"nothing changed", {9, 2, 4, 7, 8}, 0, 0, -1, -1},
    };
    for (const Case& c : cases) {
        Spies spies(model);
        const auto next = matchesWithIds(c.next);
        model.sync(next, AppLanguageCode::en);
        std::vector<Uuid> expected;
        for (const auto& match : next) expected.push_back(match.id);
        EXPECT_EQ(rowIds(model), expected) << c.what;
        EXPECT_EQ(spies.reset.count(), 0) << c.what;
        EXPECT_EQ(spies.changed.count(), 0) << c.what;
        EXPECT_EQ(spies.removed.count(), c.removed) << c.what;
        EXPECT_EQ(spies.inserted.count(), c.inserted) << c.what;
        // Where nothing changed this picks the insertion spy, which is empty, so the -1 rows are
        // not compared.
        QSignalSpy& spy = c.removed ? spies.removed : spies.inserted;
        if (spy.count() == 1) {
            // Only those rows, where they were or went.
            EXPECT_EQ(spy[0][1].toInt(), c.firstRow) << c.what;
            EXPECT_EQ(spy[0][2].toInt(), c.lastRow) << c.what;
        }
    }
}

TEST(MatchHistoryModel, AMatchPlayedOnChangesItsOwnRowAndALanguageTheTitles)
{
    MatchHistoryModel model;
    auto matches = matchesWithIds({1, 2, 3});
    model.sync(matches, AppLanguageCode::en);
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("Cricket"));
    EXPECT_EQ(model.index(1).data(MatchHistoryModel::TitleRole).toString(), QStringLiteral("X01"));
    EXPECT_EQ(model.index(1).data(MatchHistoryModel::IdRole).toString(),
              QString::fromStdString(test::testId(2).uuidString()));
    EXPECT_FALSE(model.index(1).data(MatchHistoryModel::DateTextRole).toString().isEmpty());
    EXPECT_TRUE(model.index(1).data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("X01, ")));

    Spies spies(model);
    // Neither the title nor the start differs, yet the row must be reported, and without its
    // neighbours.
    matches[1].status = MatchStatus::paused;
    model.sync(matches, AppLanguageCode::en);
    ASSERT_EQ(spies.changed.count(), 1);
    EXPECT_EQ(spies.changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(spies.changed[0][1].toModelIndex().row(), 1);

    model.sync(matches, AppLanguageCode::ru);
    // The spies are still the ones from before the pause, so this is one signal more: all three
    // titles change, but not with a signal per row.
    EXPECT_EQ(spies.changed.count(), 2);
    EXPECT_EQ(model.index(0).data(MatchHistoryModel::DeleteLabelRole).toString(), QStringLiteral("Удалить"));
    EXPECT_TRUE(model.index(0).data(Qt::AccessibleDescriptionRole).toString().contains(QStringLiteral("Удалить")));
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("Крикет"));
    EXPECT_EQ(spies.removed.count() + spies.inserted.count() + spies.reset.count(), 0);
}

} // namespace
} // namespace oxbeam::testing
