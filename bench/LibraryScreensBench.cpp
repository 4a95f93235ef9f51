// The library screens over a growing store of finished 501 matches, offscreen.
//
// ShowHistory builds the history screen, shows it and paints it: its cost is meant to stay
// level with the number of matches (the list paints only the rows on screen), so
// ShowHistory/1000 should cost at most twice ShowHistory/100. ShowHome and ShowStatistics
// do the same for the other two screens. HistoryDeleteRow deletes one match from the shown
// history and stores it again. HomeSummary is what the home screen reads of the store, next
// to the store's query that copies every finished match, which it avoids. StoreChangeHidden
// stores one match (as every dart of a live match does) with the three screens built but
// hidden, against the same without screens.

#include "AppContext.h"
#include "Engine/GameRulesEngine.h"
#include "Features/History/DesktopHistoryView.h"
#include "Features/Home/DesktopHomeView.h"
#include "Features/Home/HomeSummary.h"
#include "Features/Statistics/DesktopStatisticsView.h"
#include "Models/GameRules.h"
#include "Models/PlayerProfile.h"
#include "Models/RandomSource.h"
#include "Models/UuidGenerator.h"
#include "Repositories/DesktopDataStore.h"
#include "Services/MacAppUpdater.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace oxbeam;

// The offscreen platform warns on every window shown; the figures are what matters here.
QtMessageHandler standardHandler = nullptr;

void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    if (standardHandler) standardHandler(type, context, message);
}

QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench-library-screens";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: the benchmark library has no hook after the last run.
    static QApplication* app = [] {
        standardHandler = qInstallMessageHandler(quietOffscreenWarnings);
        return new QApplication(argc, argv);
    }();
    return *app;
}

PlayerProfile player(const Uuid& id, const char* name)
{
    return PlayerProfile{.id = id,
                         .displayName = name,
                         .colorHex = "#35C681",
                         .avatarInitials = std::nullopt,
                         .isBot = false,
                         .botDifficulty = BotDifficulty::club,
                         .createdAt = Date{}};
}

// 501 double out: the first player scores 60 a visit, then T19 and D12; the other throws
// three 1s a visit. Sixteen visits and 47 darts, played through the engine.
MatchStateSnapshot playedMatch(const PlayerProfile& first, const PlayerProfile& second, UuidGenerator& ids)
{
    const GameRules rules(GameMode::x01, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, 1, 1,
                          CricketVariant::standard, 3, KillerActivationRule::double_, KillerDamageRule::onePerHit,
                          KillerSelfHitRule::ignore, false, AroundTheClockHitRule::any, 10,
                          CountUpTieBreakRule::sharedWin, 7, false);
    SeededRandomSource random(1);
    Date now{std::chrono::seconds{1'700'000'000}};
    auto match = GameRulesEngine::createInitialSnapshot(ids.next(), rules, {first, second}, {}, std::nullopt,
                                                        std::nullopt, now, ids, random);
    const auto throwDart = [&](std::int64_t sector, DartMultiplier multiplier) {
        now += std::chrono::seconds{3};
        match = GameRulesEngine::applyDart(DartHit{ids.next(), sector, multiplier}, match, now, ids).snapshot;
    };
    for (int visit = 0; visit < 7; ++visit) {
        for (int i = 0; i < 3; ++i) throwDart(20, DartMultiplier::single);
        for (int i = 0; i < 3; ++i) throwDart(1, DartMultiplier::single);
    }
    throwDart(19, DartMultiplier::triple);
    throwDart(12, DartMultiplier::double_);
    return match;
}

// An in-memory store of `count` finished matches (ten minutes apart, newest first) and one
// unfinished one, with the context the screens are built on.
class Library {
public:
    explicit Library(std::size_t count)
        : settings_(std::make_shared<QSettings>(folder_.filePath("updater.ini"), QSettings::IniFormat)),
          updater_([](const QString&) {}, options()), store_(DesktopDataStore::Location::inMemory()),
          context_(updater_, store_)
    {
        SequentialUuidGenerator ids(1);
        const PlayerProfile anna = player(ids.next(), "Anna");
        const PlayerProfile boris = player(ids.next(), "Boris");
        store_.setPlayers({anna, boris});
        const MatchStateSnapshot played = playedMatch(anna, boris, ids);
        std::vector<MatchStateSnapshot> matches;
        matches.reserve(count + 1);
        MatchStateSnapshot open = played;
        open.id = ids.next();
        open.status = MatchStatus::inProgress;
        open.finishedAt.reset();
        open.winnerId.reset();
        matches.push_back(open);
        for (std::size_t i = 0; i < count; ++i) {
            MatchStateSnapshot copy = played;
            copy.id = ids.next();
            const auto shift = std::chrono::minutes{10 * static_cast<std::int64_t>(count - i)};
            copy.startedAt += shift;
            copy.lastUpdatedAt += shift;
            if (copy.finishedAt) *copy.finishedAt += shift;
            matches.push_back(std::move(copy));
        }
        store_.setMatches(std::move(matches));
    }

    AppContext& context() { return context_; }
    DesktopDataStore& store() { return store_; }

private:
    MacAppUpdaterOptions options()
    {
        settings_->setValue(MacAppUpdater::autoCheckOnLaunchKey, false);
        MacAppUpdaterOptions result;
        result.settings = settings_;
        result.temporaryFolder = folder_.filePath("tmp");
        return result;
    }

    QTemporaryDir folder_;
    std::shared_ptr<QSettings> settings_;
    MacAppUpdater updater_;
    DesktopDataStore store_;
    AppContext context_;
};

constexpr QSize screenSize(1020, 760);

// Builds the screen, shows it and paints it once, as selecting its section does.
template <class Make>
void showAndPaint(benchmark::State& state, Make make)
{
    application();
    Library library(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<QWidget> screen(make(library.context()));
        screen->resize(screenSize);
        screen->show();
        const QPixmap picture = screen->grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
    state.SetLabel(std::to_string(state.range(0)) + " matches");
}

void BM_ShowHistory(benchmark::State& state)
{
    showAndPaint(state, [](AppContext& context) { return new DesktopHistoryView(context); });
}

void BM_ShowHome(benchmark::State& state)
{
    showAndPaint(state, [](AppContext& context) { return new DesktopHomeView(context); });
}

void BM_ShowStatistics(benchmark::State& state)
{
    showAndPaint(state, [](AppContext& context) { return new DesktopStatisticsView(context); });
}

void BM_HistoryDeleteRow(benchmark::State& state)
{
    application();
    Library library(static_cast<std::size_t>(state.range(0)));
    DesktopHistoryView history(library.context());
    history.resize(screenSize);
    history.show();
    history.grab();
    for (auto _ : state) {
        const MatchStateSnapshot row = library.store().matches()[3];
        library.store().deleteMatch(row.id);
        library.store().upsertMatch(row);
        const QPixmap picture = history.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
    state.SetLabel(std::to_string(state.range(0)) + " matches");
}

// What the home screen reads, against the store's own query, which copies every finished match.
void BM_HomeSummary(benchmark::State& state)
{
    Library library(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        HomeSummary summary = HomeSummary::of(library.store());
        benchmark::DoNotOptimize(summary);
    }
    state.SetLabel(std::to_string(state.range(0)) + " matches");
}

void BM_RecentFinishedMatchesCopy(benchmark::State& state)
{
    Library library(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto recent = library.store().recentFinishedMatches();
        benchmark::DoNotOptimize(recent);
    }
    state.SetLabel(std::to_string(state.range(0)) + " matches");
}

// range(1): 1 with the three screens built and hidden, 0 without them.
void BM_StoreChangeHidden(benchmark::State& state)
{
    application();
    Library library(static_cast<std::size_t>(state.range(0)));
    std::vector<std::unique_ptr<QWidget>> screens;
    if (state.range(1) != 0) {
        screens.emplace_back(new DesktopHomeView(library.context()));
        screens.emplace_back(new DesktopHistoryView(library.context()));
        screens.emplace_back(new DesktopStatisticsView(library.context()));
        for (auto& screen : screens) {
            screen->resize(screenSize);
            screen->show();
            screen->hide();
        }
    }
    MatchStateSnapshot live = library.store().matches().front();
    for (auto _ : state) {
        live.currentRound += 1;
        library.store().upsertMatch(live);
    }
    state.SetLabel(std::to_string(state.range(0)) + (state.range(1) ? " matches, three hidden screens" : " matches, no screens"));
}

BENCHMARK(BM_ShowHistory)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowHome)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowStatistics)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryDeleteRow)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeSummary)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecentFinishedMatchesCopy)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreChangeHidden)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

} // namespace
