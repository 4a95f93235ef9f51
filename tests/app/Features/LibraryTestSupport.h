#pragma once

// Shared by the library screens' tests: the started application, a store seeded with
// matches, and pictures of a screen written to the build folder.

#include "app/App/ShellFixture.h"
#include "core/Repositories/StoreTestSupport.h"

#include "Repositories/DesktopDataStore.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace oxbeam::testing {

inline Date minutesAfter(Date start, int minutes)
{
    return start + std::chrono::minutes(minutes);
}

// A match of players 1 and 2 ("Anna" and "Boris" in the match itself).
inline MatchStateSnapshot libraryMatch(std::uint8_t id, GameMode mode, MatchStatus status, Date startedAt,
                                       std::optional<Uuid> winner = std::nullopt)
{
    MatchStateSnapshot match = test::testSnapshot({test::testId(1), test::testId(2)}, test::testRules(mode));
    match.id = test::testId(id);
    match.participants.at(test::testId(1)).displayName = "Anna";
    match.participants.at(test::testId(2)).displayName = "Boris";
    match.status = status;
    match.startedAt = startedAt;
    match.lastUpdatedAt = minutesAfter(startedAt, 20);
    if (status == MatchStatus::finished) {
        match.finishedAt = minutesAfter(startedAt, 30);
        match.winnerId = winner;
        match.currentPlayerId = std::nullopt;
    }
    return match;
}

class LibraryFixture : public ShellFixture {
protected:
    DesktopDataStore& store() { return *app().store(); }

    void select(DesktopSection section)
    {
        state().setSelectedSection(section);
        QApplication::processEvents();
    }

    // The section's screen as the type it is meant to be; a failure if it is not.
    template <class Screen>
    Screen& sectionScreen(DesktopSection section)
    {
        auto* view = qobject_cast<Screen*>(content().sectionScreen(section));
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // <build>/tests/<name>-dark.png and -light.png, of the whole window.
    void savePictures(const QString& name)
    {
        for (const auto& [theme, suffix] :
             {std::pair{AppThemePreference::dark, "dark"}, std::pair{AppThemePreference::light, "light"}}) {
            setTheme(theme);
            QApplication::processEvents();
            const QImage picture = app().window()->grab().toImage();
            const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR))
                                     .filePath(QStringLiteral("%1-%2.png").arg(name, QLatin1String(suffix)));
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
        }
        setTheme(AppThemePreference::dark);
    }
};

} // namespace oxbeam::testing
