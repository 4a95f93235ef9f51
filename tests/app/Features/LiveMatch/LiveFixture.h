#pragma once

// A live screen on a data store in a temporary folder, with a clock that moves one second per
// reading, counted ids, seeded chance, a bot wait of zero and recorded sounds.

#include "AppContext.h"
#include "DesignSystem/AppTheme.h"
#include "DesignSystem/FeedbackService.h"
#include "DesignSystem/SoundPlayer.h"
#include "Engine/GameRulesEngine.h"
#include "Features/LiveMatch/DartboardGeometry.h"
#include "Features/LiveMatch/DesktopLiveGameplayView.h"
#include "Features/LiveMatch/InteractiveDartboardView.h"
#include "Features/LiveMatch/LiveInputColumn.h"
#include "Features/LiveMatch/NumberGrid.h"
#include "DesignSystem/SegmentedPicker.h"
#include "Repositories/DesktopDataStore.h"
#include "Repositories/JsonLocalBackupBundle.h"
#include "Services/MacAppUpdater.h"
#include "app/TestUpdaterOptions.h"
#include "core/Models/TestRecords.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace oxbeam::testing {

// Every reading is one second later than the one before, in whole seconds as the file keeps
// them. Atomic, since a store may read it from a thread of its own.
class TickingClock final : public Clock {
public:
    // The increment comes before the read, so the first reading is 1'750'000'001 and concurrent
    // readers still get different seconds.
    Date now() const override { return Date{std::chrono::seconds{++seconds_}}; }

private:
    // Mutable because now() is const and yet has to move the count.
    mutable std::atomic<std::int64_t> seconds_{1'750'000'000};
};

class RecordedSounds : public SoundPlayer {
public:
    // Keeps names in the order of the calls, repeats included, so a test can compare whole
    // sequences.
    void play(const QString& name) override { played.push_back(name); }
    // What was played since the last call.
    std::vector<QString> take() { return std::exchange(played, {}); }
    std::vector<QString> played;
};

inline PlayerProfile person(std::uint8_t n, std::string name)
{
    // The id depends on n alone, so players of one match need different numbers, bots included,
    // since bot() builds on this.
    return PlayerProfile{.id = test::testId(n), .displayName = std::move(name), .colorHex = "#3366FF",
                         .isBot = false, .botDifficulty = BotDifficulty::club,
                         .createdAt = Date{std::chrono::seconds{1'700'000'000}}};
}

inline PlayerProfile bot(std::uint8_t n, std::string name, BotDifficulty difficulty = BotDifficulty::master)
{
    PlayerProfile profile = person(n, std::move(name));
    profile.isBot = true;
    profile.botDifficulty = difficulty;
    return profile;
}

inline GameRules rules(GameMode mode, std::int64_t startingScore = 501)
{
    GameRules result = test::testRules(mode);
    // Set whatever the mode is; a test that needs a short match passes 101 instead of 501.
    result.x01StartingScore = startingScore;
    return result;
}

// The store writes on a thread of its own: its file is read only after its writes are done.
inline void waitForStoreWrites(DesktopDataStore& store)
{
    store.waitForWrites();
}

class LiveFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // storedBundle reads data/store.json below this folder, so the two paths have to change
        // together.
        store = std::make_unique<DesktopDataStore>(
            DesktopDataStore::Location::folder(folder.filePath(QStringLiteral("data")).toStdString()), clock, ids);
        updater = std::make_unique<MacAppUpdater>([](const QString&) {},
                                                  testUpdaterOptions(testUpdaterSettings(folder), folder));
        context = std::make_unique<AppContext>(*updater, *store);
        // Tests compare visible texts such as "Miss" and "Treble 20", so the language has to be
        // fixed.
        setLanguage(AppLanguageCode::en);
        // The player is shared by the whole process; the one it replaces is kept for TearDown to
        // put back.
        previousPlayer = FeedbackService::setPlayer(&sounds);
    }

    void TearDown() override
    {
        // The screen holds pointers to the clock, ids and random source, so it goes first. The
        // recorder dies with the fixture, so the service must have its earlier player back before
        // that.
        screen.reset();
        FeedbackService::setPlayer(previousPlayer);
    }

    // Changes one field in a copy and hands the whole back, so the other settings keep their
    // values.
    void setLanguage(AppLanguageCode lang)
    {
        AppSettingsModel settings = context->settings();
        settings.languageCode = lang;
        context->setSettings(settings);
    }

    void setSoundEffects(bool on)
    {
        AppSettingsModel settings = context->settings();
        settings.soundEffectsEnabled = on;
        context->setSettings(settings);
    }

    MatchStateSnapshot newMatch(const GameRules& matchRules, const std::vector<PlayerProfile>& players)
    {
        // Each match made here has the id testId(200), which storedMatch looks for by default.
        return GameRulesEngine::createInitialSnapshot(test::testId(200), matchRules, players, {}, std::nullopt,
                                                      std::nullopt, clock.now(), ids, random);
    }

    // Stores the match, as the setup sheet does before it starts one, and shows its screen.
    DesktopLiveGameplayView& open(const MatchStateSnapshot& match, std::chrono::milliseconds botDelay = {})
    {
        store->upsertMatch(match);
        // The old screen goes before the counters are cleared, so nothing it reports while closing
        // counts for the new one. Recorded sounds are not cleared here; take() does that.
        screen.reset();
        finished.clear();
        exits = 0;
        LiveGameplayOptions options;
        // The same clock, ids and random source served newMatch, so the screen carries on their
        // sequences instead of starting new ones.
        options.clock = &clock;
        options.ids = &ids;
        options.random = &random;
        // Zero lets bots throw as soon as the event loop runs; a test that inspects a waiting bot
        // passes a long delay such as 1h.
        options.botDelay = botDelay;
        screen = std::make_unique<DesktopLiveGameplayView>(*context, match, options);
        screen->setOnFinishMatch([this](const MatchStateSnapshot& snapshot) { finished.push_back(snapshot); });
        screen->setOnExit([this] { ++exits; });
        const AppTheme theme = AppTheme::resolve(AppThemePreference::dark, ColorScheme::dark);
        applyTheme(screen.get(), theme);
        context->setTheme(theme);
        screen->resize(1240, 800);
        screen->show();
        // EXPECT, not ASSERT, because a fatal assertion can't be used in a function that returns a
        // value. The window must be active for its fields to take keyboard focus.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return *screen;
    }

    // Belongs to the current screen, so a reference kept across another open would dangle.
    LiveInputColumn& input() { return *screen->inputColumn(); }

    void click(QWidget* widget)
    {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    // A real click on the board, in the middle of the region of that dart.
    void throwAt(std::int64_t sector, DartMultiplier multiplier)
    {
        InteractiveDartboardView* board = input().dartboard();
        // The board is hidden while the grid is chosen, so a test that pressed Tab has to switch
        // back before it throws.
        ASSERT_TRUE(board->isVisible());
        const std::optional<QPointF> point = DartboardGeometry::targetPoint(QSizeF(board->size()), sector, multiplier);
        ASSERT_TRUE(point.has_value());
        QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, point->toPoint());
    }

    // Segment 0 is single, 1 double and 2 treble.
    void chooseMultiplier(int segment) { click(input().multiplierPicker()->segment(segment)); }
    void clickNumber(std::int64_t sector) { click(input().numberGrid()->button(sector)); }
    void clickPreset(std::int64_t total) { click(input().presetButton(total)); }

    void typeQuickScore(const QString& text)
    {
        QLineEdit* field = input().quickScoreField();
        ASSERT_TRUE(field->isVisible());
        field->setFocus();
        // Text that was not accepted stays in the field; without this, typing "45a" after "4 5"
        // would give "4 545a".
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Goes to the screen itself, even when a field has the focus; tests of the field's own
        // keys send them to the field.
        QTest::keyClick(screen.get(), key, modifiers);
    }

    // The match as the data file holds it right now.
    std::optional<MatchStateSnapshot> storedMatch(const Uuid& id = test::testId(200)) const
    {
        const std::optional<LocalBackupBundle> bundle = storedBundle();
        if (!bundle) return std::nullopt;
        for (const MatchStateSnapshot& match : bundle->matches) {
            if (match.id == id) return match;
        }
        return std::nullopt;
    }

    std::optional<LocalBackupBundle> storedBundle() const
    {
        waitForStoreWrites(*store);
        QFile file(folder.filePath(QStringLiteral("data/store.json")));
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        // The string view only points into these bytes, so they have to live until decoding is
        // done.
        const QByteArray bytes = file.readAll();
        return decodeBackupBundle(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }

    // The data file holds the match the screen shows.
    void expectStoredAsShown() const
    {
        const std::optional<MatchStateSnapshot> stored = storedMatch(screen->state().id);
        ASSERT_TRUE(stored.has_value());
        EXPECT_TRUE(*stored == screen->state()) << "the data file differs from the screen";
    }

    const MatchParticipantState& participant(std::uint8_t n) const
    {
        // at() throws for a number that is not in the match, which fails the test.
        return screen->state().participants.at(test::testId(n));
    }

    // Lets pending bot waits run out until the match stops needing them.
    bool waitForBots(int timeoutMs = 30'000)
    {
        // Runs the event loop, so waits can end and darts fall meanwhile. Returns at once when no
        // bot is waiting, and false on timeout.
        return QTest::qWaitFor([this] { return !screen->isBotTurnPending(); }, timeoutMs);
    }

    // Members are destroyed in reverse order: the context goes before the updater and store it was
    // built on, and the folder is deleted after the store has closed.
    QTemporaryDir folder;
    TickingClock clock;
    SequentialUuidGenerator ids{5000};
    SeededRandomSource random{42};
    std::unique_ptr<DesktopDataStore> store;
    std::unique_ptr<MacAppUpdater> updater;
    std::unique_ptr<AppContext> context;
    RecordedSounds sounds;
    SoundPlayer* previousPlayer = nullptr;
    std::vector<MatchStateSnapshot> finished;
    int exits = 0;
    std::unique_ptr<DesktopLiveGameplayView> screen;
};

} // namespace oxbeam::testing
